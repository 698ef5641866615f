// The state file "Quib.CFG" and the Options menu: the items' lookup and toggles,
// the layout written at close and read at start.
#include "quib/tests/config_file_steps.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/sysutils_exceptions.h"

namespace {

using OptionsMenu = QuibForm;

TEST_F(OptionsMenu, ItemsAreFoundByATextTheirNameHolds)
{
    const struct {
        const char* text;
        int index;
    } cases[] = {
        {"DetectSwitch", 0}, {"AutoLoad", 1}, {"Auto", 1},  {"AutoSave", 2}, {"ShowHint", 3},
        {"ViewOutput", 4},   {"Success", 5},  {"autoload", -1}, {"Help", -1},
    };
    // A name matches when it holds the text, case sensitive: "Auto" gives 1, the first item
    // holding it (AutoLoad before AutoSave), while "autoload" and "Help" give -1.
    for (const auto& c : cases) EXPECT_EQ(Form().OptionIndex(c.text), c.index) << c.text;
}

TEST_F(OptionsMenu, EachItemTogglesItsCheckMark)
{
    // Each item is clicked twice, so it ends as it began and the next item is tested on an
    // unchanged menu.
    for (int index = 0; index < Form().OptionMenu->Count(); ++index) {
        TMenuItem* item = Form().OptionMenu->Items(index);
        const bool before = item->Checked();
        item->UserClick();
        EXPECT_NE(item->Checked(), before) << item->Name();
        item->UserClick();
        EXPECT_EQ(item->Checked(), before) << item->Name();
    }
}

TEST_F(OptionsMenu, ShowHintsSwitchesTheWindowsHints)
{
    // Show Hints starts ticked; its first click turns the window's hints off and the second turns
    // them back on.
    Form().ShowHints->UserClick();
    EXPECT_FALSE(Form().ShowHints->Checked());
    EXPECT_FALSE(Form().ShowHint());
    Form().ShowHints->UserClick();
    EXPECT_TRUE(Form().ShowHint());
}

// The layout settings of the file, named, so that a difference shows which one.
std::vector<std::string> LayoutState(const TFormMain& form)
{
    // Each entry carries its name, so a failed comparison of two vectors points at the setting
    // that differs.
    std::vector<std::string> state;
    for (int index = 0; index < form.OptionMenu->Count(); ++index)
        state.push_back(form.OptionMenu->Items(index)->Name() + "=" + (form.OptionMenu->Items(index)->Checked() ? "on" : "off"));
    const auto number = [&](const std::string& name, int value) { state.push_back(name + "=" + std::to_string(value)); };
    state.push_back("path=" + form.edPath->Text());
    number("hints", form.ShowHint());
    number("chapter rows", form.stChapter->DefaultRowHeight());
    number("file rows", form.stFile->DefaultRowHeight());
    number("chapter split", form.spChapter->Top());
    number("file split", form.spFile->Left());
    // The counts follow the grids: four chapter columns, seven file columns and seven header
    // sections.
    for (int column = 0; column < 4; ++column) number("chapter column", form.stChapter->ColWidths(column));
    for (int column = 0; column < 7; ++column) number("file column", form.stFile->ColWidths(column));
    for (int column = 0; column < 7; ++column) number("header section", form.hcFile->Sections()[column]->Width());
    number("left", form.Left());
    number("top", form.Top());
    number("width", form.Width());
    number("height", form.Height());
    return state;
}

using StateFile = QuibForm;

TEST_F(StateFile, FirstCloseWritesTheFormDefaults)
{
    // With no state file yet, the first close writes the form's defaults; the comparison is line
    // by line with the fixture.
    Form().Close();
    EXPECT_EQ(Lines(FileText((ProgramDirectory() / "Quib.CFG").string())), Lines(FileText(Fixture("default_state.CFG"))));
}

TEST_F(StateFile, WrittenLayoutComesBackAtTheNextStart)
{
    // Each setting is moved away from its default, so reading back defaults instead of the file
    // would fail the comparison.
    Form().AutoLoad->UserClick();
    Form().ViewOutput->UserClick();
    Form().ShowHints->UserClick();
    Form().edPath->SetText("/opt/Jar Tools");
    Form().stChapter->SetDefaultRowHeight(24);
    Form().stFile->SetDefaultRowHeight(24);
    // The group's height and the panel's width move the splitters whose Top and Left LayoutState
    // records.
    Form().grChapter->SetHeight(120);
    Form().paSource->SetWidth(200);
    Form().stChapter->SetColWidths(2, 70);
    Form().stFile->SetColWidths(5, 130);
    Form().hcFile->Sections()[5]->SetWidth(131);
    Form().SetBounds(20, 30, 700, 520);
    // SaveQuib returns 0 when the write succeeds.
    EXPECT_EQ(Form().SaveQuib(), 0);
    const std::vector<std::string> saved = LayoutState(Form());

    // A new form reads the file written just above, and every named setting must come back equal.
    FreeMainForm();
    CreateMainForm();
    EXPECT_EQ(LayoutState(Form()), saved);
}

TEST_F(StateFile, HandWrittenLinesFollowTheKeyRules)
{
    std::filesystem::copy_file(Fixture("hand_written.CFG"), ProgramDirectory() / "Quib.CFG");
    FreeMainForm();
    CreateMainForm();
    // "; AutoSave=No" still names AutoSave.
    EXPECT_FALSE(Form().AutoSave->Checked());
    EXPECT_FALSE(Form().ShowHints->Checked());
    EXPECT_FALSE(Form().ShowHint());
    EXPECT_EQ(Form().edPath->Text(), "/opt/Jar");
    // Index 7 is past the chapter grid; "12" sets column 1, one character taken.
    EXPECT_EQ(Form().stChapter->ColWidths(1), 55);
    EXPECT_EQ(Form().stChapter->ColWidths(3), 90);
    EXPECT_EQ(Form().stFile->ColWidths(6), 120);
    EXPECT_EQ(Form().hcFile->Sections()[6]->Width(), 121);
    // The header's width follows its sections: six at 91 and one at 121 make 667.
    EXPECT_EQ(Form().hcFile->Width(), 6 * 91 + 121);
    // Letters around the name and a blank before "=" still count.
    EXPECT_EQ(Form().Left(), 77);
    EXPECT_EQ(Form().Top(), 66);
}

TEST_F(StateFile, ColumnIndexThatIsNoDigitStopsTheReading)
{
    {
        std::ofstream state(ProgramDirectory() / "Quib.CFG");
        state << "FormLeft=50\nFileWidthX=100\nFormTop=60\n";
    }
    const int top = Form().Top();
    try {
        // The reading stops at "X": FormLeft, read before it, is applied, and FormTop, after it,
        // is not; the EConvertError leaves LoadQuib.
        Form().LoadQuib();
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'X' is not a valid integer value");
    }
    EXPECT_EQ(Form().Left(), 50);
    EXPECT_EQ(Form().Top(), top);
}

// Sizes past any screen, as a damaged or hand-edited file may hold them, are taken
// at the largest the layout handles instead of overflowing as it adds them up.
TEST_F(StateFile, SizesBeyondAnyScreenAreBounded)
{
    {
        std::ofstream state(ProgramDirectory() / "Quib.CFG");
        // Each value is the largest or smallest int, so adding any of them into the layout would
        // overflow unless it is bounded first.
        state << "FileWidth0=2147483647\nChapterSplit=-2147483648\nFormHeight=-2147483648\n"
                 "FormWidth=2147483647\nFileSplit=-2147483648\n";
    }
    EXPECT_EQ(Form().LoadQuib(), 0);
    // The section's width is cut down to kMaxCoordinate.
    EXPECT_EQ(Form().hcFile->Sections()[0]->Width(), kMaxCoordinate);
    for (const TControl* control : std::initializer_list<const TControl*>{&Form(), Form().grChapter}) {
        SCOPED_TRACE(control->Name());
        EXPECT_LE(std::abs(control->Width()), kMaxCoordinate);
        EXPECT_LE(std::abs(control->Height()), kMaxCoordinate);
    }
}

TEST_F(StateFile, MissingFileLeavesTheDefaults)
{
    const std::vector<std::string> before = LayoutState(Form());
    // LoadQuib returns 1 when there is no state file and leaves every setting as it was.
    EXPECT_EQ(Form().LoadQuib(), 1);
    EXPECT_EQ(LayoutState(Form()), before);
}

}  // namespace
