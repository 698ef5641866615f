// The form reader on small form texts: property order, events by name, references
// resolved after reading, streamed lists, Loaded, scaling and its errors.
#include <gtest/gtest.h>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/pages.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"
#include "vcl/testing/scripted_interaction.h"
#include "vcl/testing/case_names.h"
#include "vcl/testing/generated_locale.h"

namespace {

// A check box that records the order in which the reader applies its properties
// and when Loaded runs.
class TRecordingBox : public TCheckBox {
public:
    using TCheckBox::TCheckBox;
    std::string ClassName() const override { return "TRecordingBox"; }
    // Logs the caption as it stands when Note is applied, which shows whether Caption was applied
    // before it.
    void SetNote(const std::string& n) { log.push_back("note=" + n + " caption=" + Caption()); }
    TStringList& Lines() { return lines_; }
    // Logs the count of streamed lines after the base Loaded, showing that lists are filled before
    // Loaded runs.
    void Loaded() override
    {
        TCheckBox::Loaded();
        log.push_back("loaded lines=" + std::to_string(lines_.Count()));
    }
    std::vector<std::string> log;

private:
    TStringList lines_;
};

void RegisterRecordingBox()
{
    // The static local makes the registration run once however many tests call this. The entry
    // gives the class name, the parent class name, a factory taking the owner, and the two extra
    // properties with their setter and list accessor.
    static const bool once = [] {
        vcl::RegisterClass({"TRecordingBox", "TCheckBox", [](TComponent* o) { return new TRecordingBox(o); },
                            {{"Note", vcl::StrProp(&TRecordingBox::SetNote)},
                             {"Lines.Strings", vcl::StringsProp(&TRecordingBox::Lines)}}});
        return true;
    }();
    (void)once;
}

class TFixtureForm : public TForm {
public:
    explicit TFixtureForm(TComponent* owner, const std::string& text) : TForm(owner)
    {
        // Fields and handlers are declared before the resource is loaded, so the reader can bind
        // the components named box and panel to these members and find handlers by name.
        Fields(VCL_FIELD(box),
               VCL_FIELD(panel));
        Handlers(VCL_HANDLER(boxClick), VCL_HANDLER(formCreate), VCL_HANDLER(keyUp));
        // Registering the given text under one fixed name lets each test load its own text into
        // the same form class.
        vcl::RegisterFormResource("TFIXTUREFORM", text.c_str());
        text_ = text;
        LoadFromResource("TFIXTUREFORM");
    }
    std::string ClassName() const override { return "TFixtureForm"; }
    void boxClick(TObject*) { ++clicks; }
    // Runs from OnCreate and records whether box was already bound at that time.
    void formCreate(TObject*) { createdWithBox = box != nullptr; }
    // Never called; its parameters let the reader refuse it as an OnEnter handler.
    void keyUp(TObject*, Word&, TShiftState) {}

    TRecordingBox* box = nullptr;
    TPanel* panel = nullptr;
    int clicks = 0;
    bool createdWithBox = false;

private:
    std::string text_;
};

// The caption joins quoted pieces, doubled quotes, #39 codes and a + continuation into "It's a
// 'test' form". Menu and PopupMenu name components that appear later in the text, and Note comes
// both before and after Caption.
const char* kForm = R"(object Fixture: TFixtureForm
  Left = 10
  Top = 20
  Caption = 'It''s a '#39'test'#39 +
    ' form'
  ClientWidth = 400
  ClientHeight = 300
  Menu = MainMenu
  OnCreate = formCreate
  PixelsPerInch = 96
  object panel: TPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 100
    PopupMenu = Popup
    object box: TRecordingBox
      Left = 4
      Top = 4
      Note = 'first'
      Caption = 'Box'
      Note = 'second'
      Checked = True
      Lines.Strings = (
        'one'
        'two')
      OnClick = boxClick
    end
  end
  object MainMenu: TMainMenu
    Left = 300
    object File1: TMenuItem
      Caption = '&File'
      object Exit1: TMenuItem
        Caption = 'E&xit'
      end
    end
  end
  object Popup: TPopupMenu
  end
end
)";

// Inserts the line inside box's object, right after its OnClick line. The anchor must stay in
// kForm, or find returns npos and replace throws.
std::string WithLine(const std::string& line)
{
    std::string text = kForm;
    const std::string anchor = "      OnClick = boxClick\n";
    text.replace(text.find(anchor), anchor.size(), anchor + line + "\n");
    return text;
}

class FormReader : public ::testing::Test {
protected:
    void SetUp() override { RegisterRecordingBox(); }
    ScriptedInteractionScope interaction;
};

TEST_F(FormReader, AppliesPropertiesInTextOrderAndRunsLoadedAfterwards)
{
    TFixtureForm form(Application, kForm);
    ASSERT_NE(form.box, nullptr);
    // The first Note sees an empty caption and the second sees "Box", so properties apply in text
    // order, and Loaded then sees both lines.
    EXPECT_EQ(form.box->log, (std::vector<std::string>{"note=first caption=", "note=second caption=Box",
                                                       "loaded lines=2"}));
    EXPECT_EQ(form.Caption(), "It's a 'test' form");
    EXPECT_EQ(form.box->Parent(), form.panel);
    EXPECT_EQ(form.box->Lines()[1], "two");
    EXPECT_TRUE(form.box->Checked());
}

TEST_F(FormReader, ChecksWrittenWhileReadingRunNoHandlerButLaterWritesDo)
{
    TFixtureForm form(Application, kForm);
    // Checked = True in the text ran no OnClick, but setting it after loading runs boxClick once.
    EXPECT_EQ(form.clicks, 0);
    form.box->SetChecked(false);
    EXPECT_EQ(form.clicks, 1);
}

TEST_F(FormReader, ResolvesReferencesToComponentsReadLater)
{
    TFixtureForm form(Application, kForm);
    // MainMenu and Popup come after the properties that name them, so references resolve only
    // after the whole text is read.
    ASSERT_NE(form.Menu(), nullptr);
    EXPECT_EQ(form.Menu()->Name(), "MainMenu");
    EXPECT_EQ(form.panel->PopupMenu(), form.FindComponent("Popup"));
    TMenuItem* file = form.Menu()->Items()->Items(0);
    EXPECT_EQ(file->Caption(), "&File");
    EXPECT_EQ(file->Items(0)->Caption(), "E&xit");
}

TEST_F(FormReader, ClientSizeHoldsWithTheMenuBar)
{
    TFixtureForm form(Application, kForm);
    // The client area keeps 400 x 300 although the form also shows a menu bar.
    EXPECT_EQ(form.ClientWidth(), 400);
    EXPECT_EQ(form.ClientHeight(), 300);
}

TEST_F(FormReader, CreationHandlerRunsAfterFieldsAreBound)
{
    TFixtureForm form(Application, kForm);
    EXPECT_TRUE(form.createdWithBox);
}

TEST_F(FormReader, ScalesAFormStoredAtAnotherResolution)
{
    std::string text = kForm;
    text.replace(text.find("PixelsPerInch = 96"), 18, "PixelsPerInch = 120");
    TFixtureForm form(Application, text);
    // Sizes scale by 96 / 120 = 0.8: 200 becomes 160, 100 becomes 80 and 400 becomes 320. The left
    // of 8 becomes 6.4, kept as 6, and the form then reports 96.
    EXPECT_EQ(form.panel->Width(), 160);
    EXPECT_EQ(form.panel->Height(), 80);
    EXPECT_EQ(form.panel->Left(), 6);
    EXPECT_EQ(form.ClientWidth(), 320);
    EXPECT_EQ(form.PixelsPerInch(), 96);
}

struct BadText {
    const char* name;
    std::string text;
    const char* message;
};

// Prints a case by its name, which PrintToStringParamName also uses to name each instance.
void PrintTo(const BadText& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

class FormReaderErrors : public FormReader, public ::testing::WithParamInterface<BadText> {};

TEST_P(FormReaderErrors, FailLoudlyNamingTheCause)
{
    // Only an EReadError whose message contains the case's fragment passes. A form that loads
    // fails the test, and any other exception escapes as a test error.
    try {
        TFixtureForm form(Application, GetParam().text);
        FAIL() << "no read error";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find(GetParam().message), std::string::npos) << e.Message();
    }
}

// HandlerOfWrongType names keyUp, whose parameters do not fit OnEnter. UnknownClass renames the
// first TPanel, which is the panel's class. MissingField renames box to bax, so the form's box
// field finds no component.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormReaderErrors,
    ::testing::Values(BadText{"UnknownHandler", WithLine("      OnDblClick = noSuchMethod"), "noSuchMethod"},
                      BadText{"HandlerOfWrongType", WithLine("      OnEnter = keyUp"), "does not fit"},
                      BadText{"UnknownProperty", WithLine("      Colour = clRed"), "Property Colour does not exist"},
                      BadText{"UnknownClass", std::string(kForm).replace(std::string(kForm).find("TPanel"), 6, "TPanelX"),
                              "Class TPanelX not found"},
                      BadText{"MissingReference", WithLine("      PopupMenu = Nowhere"), "Nowhere"},
                      BadText{"BadSyntax", WithLine("      Left = = 3"), "value expected"},
                      BadText{"MissingField", std::string(kForm).replace(std::string(kForm).find("object box:"), 11, "object bax:"),
                              "BOX"}),
    ::testing::PrintToStringParamName());

TEST(FormTextParser, ReadsEveryValueForm)
{
    // The ten properties cover integers, hex, floats, strings with # codes, identifiers, a set, an
    // empty set, a list, a collection and binary data.
    const TObjectNode node = ParseFormText(
        "object A: TA\n  I = -12\n  H = $FFFFFFFF\n  F = 1.5\n  S = 'a'#13#10'b'\n  E = alTop\n"
        "  Set = [fsBold, fsItalic]\n  Empty = []\n  L = ( 1 'x' )\n"
        "  C = <\n    item\n      Text = 'Name'\n      Width = 120\n    end>\n  B = {0A0B}\nend\n");
    const auto& p = node.properties;
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0].second.integer, -12);
    // $FFFFFFFF is read as a signed 32-bit value, -1.
    EXPECT_EQ(p[1].second.integer, -1);
    EXPECT_DOUBLE_EQ(p[2].second.number, 1.5);
    EXPECT_EQ(p[3].second.text, "a\r\nb");
    EXPECT_TRUE(p[4].second.IsIdent("alTop"));
    EXPECT_EQ(p[5].second.names, (std::vector<std::string>{"fsBold", "fsItalic"}));
    EXPECT_TRUE(p[6].second.names.empty());
    EXPECT_EQ(p[7].second.list.size(), 2u);
    ASSERT_EQ(p[8].second.items.size(), 1u);
    // Each collection item is a list of name and value pairs, so [0][1] is the first item's Width.
    EXPECT_EQ(p[8].second.items[0][1].second.integer, 120);
    EXPECT_EQ(p[9].second.text, "0A0B");
}

// A form text writes its numbers with "." in every locale the program may run in.
TEST(FormTextParser, ReadsAFloatWithItsPointInALocaleOfADecimalComma)
{
    const GeneratedLocale german("de_DE", "UTF-8");
    // Where the locale cannot be generated, the test is skipped rather than failed.
    if (!german.Made()) GTEST_SKIP() << "localedef or the de_DE locale source is missing";
    const TObjectNode node = ParseFormText("object A: TA\n  F = 1.5\n  G = -2.25E2\nend\n");
    ASSERT_EQ(node.properties.size(), 2u);
    EXPECT_DOUBLE_EQ(node.properties[0].second.number, 1.5);
    EXPECT_DOUBLE_EQ(node.properties[1].second.number, -225);
}

}  // namespace
