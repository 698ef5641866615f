// The controls as the form reader builds them from a form text, and their places on
// the designer's palette.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/cedit.h"
#include "controls/dtedit.h"
#include "controls/ledit.h"
#include "controls/register_controls.h"
#include "controls/sedit.h"
#include "vcl/designer.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace {

// Like the check list's test form: the classes and the five fields are set up before ReadForm
// fills them from the text.
class TEditsForm : public TForm {
public:
    explicit TEditsForm(const std::string& text) : TForm(nullptr)
    {
        RegisterControlClasses();
        Fields(VCL_FIELD(loStored),
               VCL_FIELD(loTextOnly),
               VCL_FIELD(ceStored),
               VCL_FIELD(seStored),
               VCL_FIELD(dtStored));
        vcl::ReadForm(*this, text);
    }
    std::string ClassName() const override { return "TEditsForm"; }

    TLEdit* loStored = nullptr;
    TLEdit* loTextOnly = nullptr;
    TCEdit* ceStored = nullptr;
    TSEdit* seStored = nullptr;
    TDTEdit* dtStored = nullptr;
};

// loStored lists Text before Value and loTextOnly stores no Value; dtStored stores a Value and no
// Text, and seStored's Text and Value are both strings.
const char* const kForm = R"(object EditsForm: TEditsForm
  object loStored: TLEdit
    Font.Color = clNavy
    Text = '0012'
    Value = -12
    UnSigned = True
    NegativeColor = clBlack
    IsNil = True
    AllowNil = True
    ThousandSep = True
    Decimals = 3
  end
  object loTextOnly: TLEdit
    Text = '1'
    NegativeColor = clBlack
    AllowNil = True
  end
  object ceStored: TCEdit
    Text = 'x'
    Value = 2.5
    NegativeColor = clBlack
    Decimals = 2
  end
  object seStored: TSEdit
    Text = 'shown'
    Value = 'kept'
  end
  object dtStored: TDTEdit
    Value = 45000.5
    NegativeColor = clBlack
    AllowNil = True
  end
end
)";

TEST(ControlsFromFormText, ValueIsWrittenThroughSetTextAfterTheText)
{
    TEditsForm form(kForm);
    // Value is read after Text and written through SetText, so '0012' becomes "-12" and the stored
    // clNavy becomes red, even with NegativeColor clBlack.
    EXPECT_EQ(form.loStored->Value(), -12);
    EXPECT_EQ(form.loStored->Text(), "-12");
    EXPECT_EQ(form.loStored->Font().Color(), clRed);
    EXPECT_EQ(form.ceStored->Value(), 2.5);
    EXPECT_EQ(form.ceStored->Text(), "2.5");
    // The string edit keeps its stored Text beside a different Value.
    EXPECT_EQ(form.seStored->Value(), "kept");
    EXPECT_EQ(form.seStored->Text(), "shown");
    // The date edit's Value and DateTime are the same number, 45000.5.
    EXPECT_EQ(form.dtStored->GetValue(), 45000.5);
    EXPECT_EQ(form.dtStored->DateTime(), 45000.5);
}

TEST(ControlsFromFormText, WithoutStoredValueTheValueIsZeroWhateverTheText)
{
    TEditsForm form(kForm);
    // No stored Value leaves 0 beside the text "1", and UnSigned, not stored, stays false.
    EXPECT_EQ(form.loTextOnly->Value(), 0);
    EXPECT_EQ(form.loTextOnly->Text(), "1");
    EXPECT_TRUE(form.loTextOnly->AllowNil());
    EXPECT_FALSE(form.loTextOnly->UnSigned());
}

TEST(ControlsFromFormText, StoredSettingsAreRead)
{
    TEditsForm form(kForm);
    const TLEdit& lo = *form.loStored;
    EXPECT_TRUE(lo.UnSigned());
    EXPECT_EQ(lo.NegativeColor(), clBlack);
    EXPECT_TRUE(lo.IsNil());
    EXPECT_TRUE(lo.AllowNil());
    EXPECT_TRUE(lo.ThousandSep());
    EXPECT_EQ(lo.Decimals(), 3);
    EXPECT_EQ(form.ceStored->Decimals(), 2);
    EXPECT_TRUE(form.dtStored->AllowNil());
}

TEST(ControlsPalette, EachUnitRegistersItsClassOnDerived)
{
    Validate::Register();
    Ledit::Register();
    Cedit::Register();
    Sedit::Register();
    Dtedit::Register();
    const std::vector<std::string> classes = vcl::PaletteClasses("Derived");
    // Each unit's Register puts its class on the "Derived" page; the search checks membership
    // only, so other classes on the page and their order do not matter.
    for (const char* name : {"TValidate", "TLEdit", "TCEdit", "TSEdit", "TDTEdit"})
        EXPECT_NE(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
}

}  // namespace
