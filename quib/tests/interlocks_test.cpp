/*
 * Checks the interlocks of the main form, where a check box governs a group of radio buttons or an
 * edit. Tests drive controls through the QuibForm fixture, look each one up by name with Find, and
 * check its enabled, checked, colour, text and focus states. Radio panels and edit panels are
 * parameterised by their tables. The comment panels reuse the edit-panel tests and are the last
 * three rows of that table. Separate tests cover switch decoding through SetSwitch and GetSwitch,
 * the coloured-output boxes, and the error Find raises for a wrong name.
 */
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "quib/tests/form_lookup.h"
#include "quib/tests/quib_fixture.h"
#include "quib/tests/switch_steps.h"
#include "vcl/testing/case_names.h"

namespace {

// A check box and the radio buttons it governs; the tests treat radios.front() as the one ticking
// selects, and radios.back() as the alternative to pick by hand.
struct RadioPanel {
    const char* box;
    std::vector<const char*> radios;  // the default first
};

// gtest prints the parameter with this, and PrintToStringParamName turns the box name into the
// test-name suffix, so every box in a table must be distinct.
void PrintTo(const RadioPanel& c, std::ostream* os) { testing_support::PrintName(c.box, os); }

// Each row is one instantiation; chSystem lists raSystemClear first, so its default is Clear,
// while the other attribute panels default to Set.
const RadioPanel RadioPanels[] = {
    {"chHidden", {"raHiddenSet", "raHiddenClear"}},
    {"chDirectory", {"raDirectorySet", "raDirectoryClear"}},
    {"chRead", {"raReadSet", "raReadClear"}},
    {"chArchive", {"raArchiveSet", "raArchiveClear"}},
    {"chSystem", {"raSystemClear", "raSystemSet"}},
    {"chFreshen", {"raFreshenOlder", "raFreshenDifferent"}},
    {"chBit", {"raBitSet", "raBitReset"}},
    {"chUpdate", {"raUpdateOlder", "raUpdateDifferent"}},
    {"chAccess", {"raAccessAuthenticate", "raAccessEncrypt"}},
    {"chTest", {"raTestCRC", "raTestCompare"}},
    {"chStamp", {"raStampNew", "raStampOriginal"}},
    {"chSort", {"raSortNone", "raSortName", "raSortExtension"}},
    {"chCompress", {"raCompressAll", "raCompressCreate", "raCompressModify"}},
    {"chLock", {"raLockAll", "raLockExist", "raLockAuto"}},
    {"chCompression", {"raCompressionNormal", "raCompressionFast", "raCompressionBetter", "raCompressionBest"}},
    {"chLong", {"raLongLong", "raLongBoth", "raLongShort", "raLongToShort", "raLongToStandard"}},
};

class RadioPanelTest : public QuibForm, public ::testing::WithParamInterface<RadioPanel> {
protected:
    // Every radio of the panel must match `enabled`; only the one whose name equals `checked` may
    // be checked, compared by content, and nullptr means none is checked.
    void ExpectRadios(bool enabled, const char* checked)
    {
        for (const char* name : GetParam().radios) {
            auto& radio = Find<TRadioButton>(Form(), name);
            EXPECT_EQ(radio.Enabled(), enabled) << name;
            EXPECT_EQ(radio.Checked(), checked && std::string(name) == checked) << name;
        }
    }
};

// The sequence also proves the default is not remembered: after raSortExtension was chosen,
// unticked and re-ticked, chSort comes back with raSortNone.
TEST_P(RadioPanelTest, TickingChoosesTheDefaultAndUntickingSwitchesAllOff)
{
    auto& box = Find<TCheckBox>(Form(), GetParam().box);
    ExpectRadios(false, nullptr);
    box.SetChecked(true);
    ExpectRadios(true, GetParam().radios.front());
    const char* other = GetParam().radios.back();
    Find<TRadioButton>(Form(), other).SetChecked(true);
    ExpectRadios(true, other);
    box.SetChecked(false);
    ExpectRadios(false, nullptr);
    box.SetChecked(true);
    ExpectRadios(true, GetParam().radios.front());
}

// Produces names such as
// Panels/RadioPanelTest.TickingChoosesTheDefaultAndUntickingSwitchesAllOff/chSort.
INSTANTIATE_TEST_SUITE_P(Panels, RadioPanelTest, ::testing::ValuesIn(RadioPanels),
                         ::testing::PrintToStringParamName());

struct EditPanel {
    const char* box;
    const char* edit;
    const char* filename;  // nullptr: the box alone puts the edit in use
    // Null in exactly the same rows as filename; only rows where both are set feed
    // CommentPanelTest.
    const char* strip;
};

void PrintTo(const EditPanel& c, std::ostream* os) { testing_support::PrintName(c.box, os); }

// The order matters: CommentPanelTest takes the rows from index 3 onwards, so the three rows with
// radio names must stay last.
const EditPanel EditPanels[] = {
    {"chOutput", "edOutput", nullptr, nullptr},
    {"chWork", "edWork", nullptr, nullptr},
    {"chList", "edList", nullptr, nullptr},
    {"chFile", "edFile", "raFileName", "raFileStrip"},
    {"chComment", "edComment", "raCommentFilename", "raCommentStrip"},
    {"chCommentFile", "edCommentFile", "raCommentFileFilename", "raCommentFileStrip"},
};

class EditPanelTest : public QuibForm, public ::testing::WithParamInterface<EditPanel> {
protected:
    // Each call runs Find again, so Box() and Edit() always reach the live controls of the current
    // form.
    TCheckBox& Box() { return Find<TCheckBox>(Form(), GetParam().box); }
    TEdit& Edit() { return Find<TEdit>(Form(), GetParam().edit); }

    // The form is shown first so the active page and the focus are real; whether ticking moves the
    // focus depends on which page is active.
    void ShowPage(TTabSheet* page)
    {
        Form().ShowForm();
        Form().book->SetActivePage(page);
    }
    // The in-use state: box ticked, edit enabled and white, and holding exactly `text`.
    void ExpectInUse(const std::string& text)
    {
        EXPECT_TRUE(Box().Checked());
        EXPECT_TRUE(Edit().Enabled());
        EXPECT_EQ(Edit().Color(), clWhite);
        EXPECT_EQ(Edit().Text(), text);
    }
    // The off state: box unticked, edit disabled and silver, and its text emptied.
    void ExpectOff()
    {
        EXPECT_FALSE(Box().Checked());
        EXPECT_FALSE(Edit().Enabled());
        EXPECT_EQ(Edit().Color(), clSilver);
        EXPECT_EQ(Edit().Text(), "");
    }
    // A control of the same page outside every edit panel.
    void LeavePanel() { Form().chStamp->UserFocus(); }
};

// The panels' page is hidden here, so ticking keeps text set beforehand, selects the filename
// radio of a comment panel and leaves the focus where it was.
TEST_P(EditPanelTest, TickingOnAHiddenPageKeepsTheFocusAndTheText)
{
    ShowPage(Form().taBasic);
    TWinControl* focusBefore = Form().ActiveControl();
    Edit().SetText("C:\\W");
    Box().SetChecked(true);
    ExpectInUse("C:\\W");
    if (GetParam().filename) {
        EXPECT_TRUE(Find<TRadioButton>(Form(), GetParam().filename).Checked());
    }
    EXPECT_EQ(Form().ActiveControl(), focusBefore);
}

// UserClick goes through the user path, which on the shown page also focuses the empty edit.
TEST_P(EditPanelTest, TickingOnTheShownPageMovesTheFocusIntoTheEdit)
{
    ShowPage(Form().taMedium);
    Box().UserClick();
    ExpectInUse("");
    EXPECT_TRUE(Edit().Focused());
}

TEST_P(EditPanelTest, LeavingWithAnEmptyEditUnticks)
{
    ShowPage(Form().taMedium);
    Box().UserClick();
    LeavePanel();
    ExpectOff();
}

// A single space counts as text: it is not trimmed, and the panel stays in use.
TEST_P(EditPanelTest, LeavingWithTextEvenBlanksKeepsThePanel)
{
    ShowPage(Form().taMedium);
    Box().UserClick();
    Edit().UserType(" ");
    LeavePanel();
    ExpectInUse(" ");
}

// Runs without showing the form; unticking clears the typed name and deselects the filename radio
// too.
TEST_P(EditPanelTest, UntickingEmptiesTheEdit)
{
    Box().SetChecked(true);
    Edit().SetText("name.txt");
    Box().SetChecked(false);
    ExpectOff();
    if (GetParam().filename) {
        EXPECT_FALSE(Find<TRadioButton>(Form(), GetParam().filename).Checked());
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, EditPanelTest, ::testing::ValuesIn(EditPanels),
                         ::testing::PrintToStringParamName());

// Adds lookups of the two radios; it is valid only for rows where both names are set.
class CommentPanelTest : public EditPanelTest {
protected:
    TRadioButton& Strip() { return Find<TRadioButton>(Form(), GetParam().strip); }
    TRadioButton& Filename() { return Find<TRadioButton>(Form(), GetParam().filename); }
};

// Strip disables and empties the edit while the box stays ticked, which is why ExpectOff is not
// used; Filename then re-enables the edit empty and focused.
TEST_P(CommentPanelTest, StripEmptiesTheNameAndFilenameTakesItBack)
{
    ShowPage(Form().taMedium);
    Box().UserClick();
    Edit().UserType("notes.txt");
    Strip().UserClick();
    EXPECT_FALSE(Edit().Enabled());
    EXPECT_EQ(Edit().Color(), clSilver);
    EXPECT_EQ(Edit().Text(), "");
    Filename().UserClick();
    ExpectInUse("");
    EXPECT_TRUE(Edit().Focused());
}

// With Strip chosen, an empty edit is not a reason to untick when the focus leaves.
TEST_P(CommentPanelTest, LeavingWithStripKeepsThePanel)
{
    ShowPage(Form().taMedium);
    Box().UserClick();
    Strip().UserClick();
    LeavePanel();
    EXPECT_TRUE(Box().Checked());
    EXPECT_TRUE(Strip().Checked());
}

// On a hidden page, Filename restores the in-use state without taking the focus.
TEST_P(CommentPanelTest, ChoosingFilenameOnAHiddenPageKeepsTheFocus)
{
    ShowPage(Form().taBasic);
    Box().SetChecked(true);
    Strip().SetChecked(true);
    TWinControl* focusBefore = Form().ActiveControl();
    Filename().SetChecked(true);
    ExpectInUse("");
    EXPECT_EQ(Form().ActiveControl(), focusBefore);
}

// begin + 3 selects chFile, chComment and chCommentFile.
INSTANTIATE_TEST_SUITE_P(Panels, CommentPanelTest, ::testing::ValuesIn(std::begin(EditPanels) + 3, std::end(EditPanels)),
                         ::testing::PrintToStringParamName());

using SwitchPagesTest = QuibForm;

// The decode moves the focus into edWork on the shown page, leaving edOutput empty, so output
// unticks; GetSwitch then encodes only -w"C:\W" followed by a space.
TEST_F(SwitchPagesTest, DecodingWhileTheMediumPageShowsUnticksAnEmptyValueLeftBehind)
{
    Form().ShowForm();
    Form().book->SetActivePage(Form().taMedium);
    Form().SetSwitch("-o\"\" -w\"C:\\W\"");
    EXPECT_FALSE(Form().chOutput->Checked());
    EXPECT_TRUE(Form().chWork->Checked());
    EXPECT_TRUE(Form().edWork->Focused());
    EXPECT_EQ(Form().GetSwitch(), "-w\"C:\\W\" ");
}

// On taConfig no focus moves, so every empty value stays ticked, and the string comes back
// unchanged, trailing space included.
TEST_F(SwitchPagesTest, DecodingWhileAnotherPageShowsMovesNoFocus)
{
    Form().ShowForm();
    Form().book->SetActivePage(Form().taConfig);
    TWinControl* focusBefore = Form().ActiveControl();
    const std::string switches = "-o\"\" -w\"\" -l\"\" -z\"\" -hz\"\" -jz\"\" ";
    Form().SetSwitch(switches);
    EXPECT_EQ(Form().ActiveControl(), focusBefore);
    EXPECT_EQ(Form().GetSwitch(), switches);
}

// The colours are captured before either state is set; ticking and unticking must toggle enabled
// on the edits and chColourHigh but never change an edit's colour.
TEST_F(SwitchPagesTest, HighIntensityFollowsColouredOutput)
{
    std::vector<TEdit*> edits = {Form().edColourNormal, Form().edColourError, Form().edColourSignal,
                                 Form().edColourComment, Form().edColourHighlight};
    std::vector<TColor> colours;
    for (TEdit* e : edits) colours.push_back(e->Color());

    for (const bool coloured : {false, true}) {
        Form().chColour->SetChecked(coloured);
        EXPECT_EQ(Form().chColourHigh->Checked(), coloured);
        EXPECT_EQ(Form().chColourHigh->Enabled(), coloured);
        for (std::size_t i = 0; i < edits.size(); ++i) {
            EXPECT_EQ(edits[i]->Enabled(), coloured) << edits[i]->Name();
            EXPECT_EQ(edits[i]->Color(), colours[i]) << edits[i]->Name();
        }
    }
}

using FormLookup = QuibForm;

TEST_F(FormLookup, FindsTheControlOfThatNameAndClass)
{
    // Find must return the very object the form's field points at.
    EXPECT_EQ(&Find<TCheckBox>(Form(), "chHidden"), Form().chHidden);
}

// A misspelt name and the name of a radio button asked for as a check box.
TEST_F(FormLookup, ANameWithoutSuchAControlFailsWithTheName)
{
    // Find must throw invalid_argument naming the control; ADD_FAILURE runs only when no throw
    // happens.
    for (const char* name : {"chHiden", "raHiddenSet"}) {
        try {
            Find<TCheckBox>(Form(), name);
            ADD_FAILURE() << name << " was found";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

}  // namespace
