// The properties that the controls of these families stream in their own forms:
// string lists, the column widths list and the header's sections.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/listbox.h"
#include "vcl/streaming.h"

namespace {

// Each family streams in its own form: parenthesised string lists, a parenthesised list of
// integers for ColWidths, and an angle-bracketed list of section items, the second of which gives
// no Text.
const char* kForm = R"(object Fixture: TForm
  object list: TCheckListBox
    Items.Strings = (
      'first'
      'second')
  end
  object view: TRichEdit
    Lines.Strings = (
      'line one'
      'line two')
    ScrollBars = ssBoth
    WordWrap = False
  end
  object grid: TStringGrid
    ColCount = 3
    ColWidths = (
      64
      100
      12)
  end
  object colours: TColorDialog
    CustomColors.Strings = (
      'ColorA=00000000'
      'ColorB=00800000')
  end
  object header: THeaderControl
    Sections = <
      item
        Text = 'Name'
        Width = 120
      end
      item
        Width = 40
      end>
  end
end
)";

// Throws a runtime_error naming the component when no component of that name and class T exists,
// so a bad lookup fails the test rather than dereferencing null.
template <class T>
T& Named(TForm& form, const char* name)
{
    auto* c = dynamic_cast<T*>(form.FindComponent(name));
    if (!c) throw std::runtime_error(std::string("no ") + name);
    return *c;
}

TEST(FamilyStreaming, ReadsListsWidthsAndSections)
{
    TForm form(nullptr);
    vcl::ReadForm(form, kForm);
    EXPECT_EQ(Named<TCheckListBox>(form, "list").Items()[1], "second");
    // Items streamed without check states come in unchecked.
    EXPECT_FALSE(Named<TCheckListBox>(form, "list").Checked(1));
    // Each streamed line, the last included, ends with a newline.
    EXPECT_EQ(Named<TRichEdit>(form, "view").Text(), "line one\nline two\n");
    EXPECT_EQ(Named<TRichEdit>(form, "view").ScrollBars(), ssBoth);
    EXPECT_EQ(Named<TStringGrid>(form, "grid").ColWidths(1), 100);
    EXPECT_EQ(Named<TStringGrid>(form, "grid").ColWidths(2), 12);
    EXPECT_EQ(Named<TColorDialog>(form, "colours").CustomColors().Values("ColorB"), "00800000");
    const THeaderSections& sections = Named<THeaderControl>(form, "header").Sections();
    ASSERT_EQ(sections.Count(), 2);
    EXPECT_EQ(sections[0]->Text(), "Name");
    // The second section starts where the first one's width of 120 ends.
    EXPECT_EQ(sections[1]->Left(), 120);
}

TEST(FamilyStreaming, RefusesWhatTheControlsDoNotHave)
{
    const struct {
        const char* what;
        std::string from;
        std::string to;
    } cases[] = {
        {"a section property", "        Width = 40\n", "        Bogus = 40\n"},
        {"more widths than columns", "      12)", "      12\n      13)"},
    };
    for (const auto& c : cases) {
        std::string text = kForm;
        // from must occur in kForm, or find returns npos and replace throws std::out_of_range
        // instead of the Exception the case expects.
        text.replace(text.find(c.from), c.from.size(), c.to);
        TForm form(nullptr);
        EXPECT_THROW(vcl::ReadForm(form, text), Exception) << c.what;
    }
}

}  // namespace
