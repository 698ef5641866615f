// The check list as the form reader builds it: the stored marks applied once the
// form is read, and its child controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/register_controls.h"
#include "controls/tchecklist.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace {

// Built from a form text: the control classes and the clList field are set up before ReadForm
// runs, and clList points at the read list once the constructor returns; a reading error throws
// out of the constructor.
class TListForm : public TForm {
public:
    explicit TListForm(const std::string& text) : TForm(nullptr)
    {
        RegisterControlClasses();
        Fields(VCL_FIELD(clList));
        vcl::ReadForm(*this, text);
    }
    std::string ClassName() const override { return "TListForm"; }
    TCheckList* clList = nullptr;
};

// One string-list property in form-text syntax: "Items" with {"a", "b"} gives "    Items.Strings =
// (", then "      'a'" and "      'b'" on lines of their own, then ")". An empty list writes no
// property, so the list is read with nothing stored.
std::string StringsProperty(const char* name, const std::vector<std::string>& lines)
{
    if (lines.empty()) return "";
    std::string text = std::string("    ") + name + ".Strings = (";
    for (const std::string& line : lines) text += "\n      '" + line + "'";
    return text + ")\n";
}

// children is placed after both properties and before the list's end, so its objects nest inside
// clList.
std::string ListForm(const std::vector<std::string>& items, const std::vector<std::string>& states,
                     const std::string& children = "")
{
    return "object ListForm: TListForm\n  object clList: TCheckList\n" + StringsProperty("Items", items) +
           StringsProperty("CheckState", states) + children + "  end\nend\n";
}

// One mark per item in index order, so a wrong item count also fails the comparison.
std::vector<bool> Marks(const TCheckListBox& list)
{
    std::vector<bool> marks;
    for (int i = 0; i < list.Count(); ++i) marks.push_back(list.Checked(i));
    return marks;
}

TEST(CheckListLoaded, TicksExactlyTheItemsStoredAsTrue)
{
    // "True" leaves its item unticked, so only the exact text true ticks; items past the last
    // stored entry stay unticked.
    const struct {
        const char* what;
        std::vector<std::string> items;
        std::vector<std::string> states;
        std::vector<bool> marks;
    } cases[] = {
        {"case counts", {"a", "b", "c"}, {"true", "false", "True"}, {true, false, false}},
        {"fewer entries than items", {"a", "b", "c"}, {"false", "true"}, {false, true, false}},
        {"nothing stored", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TListForm form(ListForm(c.items, c.states));
        EXPECT_EQ(Marks(*form.clList), c.marks);
    }
}

// The third entry addresses index 2 of a two-item list; the exception leaves the constructor, so
// reaching ADD_FAILURE means the form was read without it.
TEST(CheckListLoaded, MoreEntriesThanItemsIsTheListIndexError)
{
    try {
        TListForm form(ListForm({"a", "b"}, {"true", "false", "true"}));
        ADD_FAILURE() << "the form was read";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (2)");
    }
}

// The editor's sample list carries ticked items of its own; the list still takes
// its marks from CheckState only.
TEST(CheckListLoaded, AChildNamedLikeTheEditorsSampleIsNotReadAsTheMarks)
{
    const std::string sample = "    object clSample: TCheckListBox\n" + StringsProperty("Items", {"true", "true"}) +
                               "    end\n    object laNote: TLabel\n    end\n";
    TListForm form(ListForm({"a", "b"}, {"false", "true"}, sample));
    EXPECT_EQ(Marks(*form.clList), (std::vector<bool>{false, true}));
    std::vector<std::string> children;
    // Both nested objects come back by name in reading order: they stay children of the list while
    // its marks come from CheckState.
    form.clList->GetChildren([&](TComponent* c) { children.push_back(c->Name()); }, &form);
    EXPECT_EQ(children, (std::vector<std::string>{"clSample", "laNote"}));
}

TEST(CheckList, AWindowedOwnerBecomesTheParent)
{
    TForm owner(nullptr);
    auto* onForm = new TCheckList(&owner);
    TCheckList alone(nullptr);
    EXPECT_EQ(onForm->Parent(), &owner);
    EXPECT_EQ(alone.Parent(), nullptr);
}

}  // namespace
