/*
 * Tests of the Advanced page of the main window, driven through simulated clicks, typing, key
 * presses and focus moves on a shown form. Each case reads a panel's controls by name into
 * SwitchControlState maps and compares them with what the panel's interlocks should leave.
 * Parameterised suites cover what every panel box offers when ticked and restores when unticked.
 * Further suites check the password, chapter range and date panels. Single tests cover the
 * exclude, days, volume and command controls, and the decoding of a switch string while the page
 * shows.
 */
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "controls/ledit.h"
#include "quib/tests/form_lookup.h"
#include "quib/tests/quib_fixture.h"
#include "quib/tests/switch_page_state.h"
#include "vcl/comctrls.h"
#include "vcl/testing/case_names.h"

namespace {

// Shows the window with page on top; other pages count as hidden.
void ShowPage(TFormMain& form, TTabSheet* page)
{
    form.ShowForm();
    // The form is shown first, so the page switch happens on a visible window, which is what lets
    // the tests tell a shown page from a hidden one.
    form.book->SetActivePage(page);
}

// Every control of the panel that holds box, the box aside, as SwitchPageState reads it.
std::map<std::string, SwitchControlState> PanelState(TFormMain& form, const std::string& box)
{
    // The state is collected from the box's parent, so every sibling inside the panel lands in the
    // map. The box itself is then erased, leaving only the controls it governs: for chExclude that
    // is the two radios and the two edits.
    std::map<std::string, SwitchControlState> state;
    ReadSwitchControls(*Find<TCheckBox>(form, box).Parent(), state);
    state.erase(box);
    return state;
}

bool IsEdit(const std::string& name)
{
    // Names with these prefixes, such as edPassword, loChapterFrom and daBefore, are the controls
    // whose colour is checked: white while in use, silver otherwise.
    return name.starts_with("ed") || name.starts_with("lo") || name.starts_with("da");
}

// One row per Advanced box, giving what its panel should look like right after the box is ticked.
struct TickCase {
    const char* box;
    std::set<std::string> checked;  // chosen right after ticking
    std::set<std::string> enabled;  // every other control of the panel is disabled
    const char* focus;              // takes the focus when the page shows (nullptr: none)
};

// The box name becomes the test name through PrintToStringParamName.
void PrintTo(const TickCase& c, std::ostream* os) { testing_support::PrintName(c.box, os); }

// chAssume chooses nothing on ticking, while chChapter ticks both of its end boxes. The two
// password panels and Exclude also focus their edit.
const TickCase TickCases[] = {
    {"chAssume", {},
     {"chAssumeCreate", "chAssumeDelete", "chAssumeSpace", "chAssumeNew", "chAssumeOverwriteFile",
      "chAssumeOverwriteDirectory", "chAssumeNext"},
     nullptr},
    {"chPassword", {"raPasswordSpecify"}, {"raPasswordPrompt", "raPasswordSpecify", "chPasswordVisible", "edPassword"},
     "edPassword"},
    {"chNewPassword", {"raNewPasswordSpecify"},
     {"raNewPasswordRemove", "raNewPasswordPrompt", "raNewPasswordSpecify", "chNewPasswordVisible", "edNewPassword"},
     "edNewPassword"},
    {"chExclude", {"raExcludeMask"}, {"raExcludeMask", "raExcludeList", "edExcludeMask"}, "edExcludeMask"},
    {"chChapter", {"chChapterFirst", "chChapterLast"}, {"chChapterFirst", "chChapterLast"}, nullptr},
    {"chBefore", {"raBeforeToday"}, {"raBeforeToday", "raBeforeSpecify", "raBeforeDays"}, nullptr},
    {"chAfter", {"raAfterToday"}, {"raAfterToday", "raAfterSpecify"}, nullptr},
    {"chVolume", {"raVolumeAuto"}, {"raVolumeAuto", "raVolumeSpecify", "chVolumeTest", "chVolumeBeep", "chVolumePrompt"},
     nullptr},
};

class AdvancedTickTest : public QuibForm, public ::testing::WithParamInterface<TickCase> {
protected:
    // Find looks the control up by the name stored in the case.
    TCheckBox& Box() { return Find<TCheckBox>(Form(), GetParam().box); }

    // The chapter and days edits keep their numbers; every other edit not in use is empty.
    void ExpectOffered()
    {
        // Each inner control must be enabled exactly when listed in enabled, and checked exactly
        // when listed in checked, so an unlisted control that stays on fails.
        EXPECT_TRUE(Box().Checked());
        for (const auto& [name, state] : PanelState(Form(), GetParam().box)) {
            const bool enabled = GetParam().enabled.contains(name);
            EXPECT_EQ(state.enabled, enabled) << name;
            EXPECT_EQ(state.checked, GetParam().checked.contains(name)) << name;
            if (IsEdit(name)) {
                EXPECT_EQ(state.color, enabled ? clWhite : clSilver) << name;
            }
        }
    }
};

TEST_P(AdvancedTickTest, TickingOnTheShownPageOffersThePanelAndFocusesItsEdit)
{
    ShowPage(Form(), Form().taAdvanced);
    Box().UserClick();
    ExpectOffered();
    // For a row without a focus control, name is compared with an empty string, so no control of
    // the panel may hold the focus.
    if (GetParam().focus) {
        EXPECT_TRUE(Find<TWinControl>(Form(), GetParam().focus).Focused());
    }
    for (const auto& [name, state] : PanelState(Form(), GetParam().box)) {
        if (name != (GetParam().focus ? GetParam().focus : "")) {
            EXPECT_FALSE(Find<TWinControl>(Form(), name).Focused()) << name;
        }
    }
}

TEST_P(AdvancedTickTest, TickingOnAHiddenPageOffersThePanelAndKeepsTheFocus)
{
    ShowPage(Form(), Form().taBasic);
    // SetChecked from code, rather than UserClick, models a decoder setting the box while the
    // Basic page is on top; the focus must not move.
    TWinControl* focusBefore = Form().ActiveControl();
    Box().SetChecked(true);
    ExpectOffered();
    EXPECT_EQ(Form().ActiveControl(), focusBefore);
}

// Whatever was chosen and typed inside, unticking leaves the panel as the window
// was created.
TEST_P(AdvancedTickTest, UntickingReturnsThePanelToItsStateAtCreation)
{
    // The baseline is read before the page shows or anything is clicked.
    const auto atCreation = PanelState(Form(), GetParam().box);
    ShowPage(Form(), Form().taAdvanced);
    Box().UserClick();
    // The map is read once before the loop, so a control that an earlier click enables is not
    // clicked in this pass; each enabled radio and box is clicked once, in map key order.
    for (const auto& [name, state] : PanelState(Form(), GetParam().box))
        if (state.enabled && !IsEdit(name)) Find<TControl>(Form(), name).UserClick();
    // A fresh read catches the edits the clicks put in use. Pickers are skipped because they are
    // not TEdit, and each text edit gets "7" so that unticking must empty it again.
    for (const auto& [name, state] : PanelState(Form(), GetParam().box))
        if (state.enabled && IsEdit(name) && !name.starts_with("da")) Find<TEdit>(Form(), name).SetText("7");
    Box().UserClick();
    EXPECT_FALSE(Box().Checked());
    EXPECT_EQ(PanelState(Form(), GetParam().box), atCreation);
}

INSTANTIATE_TEST_SUITE_P(Panels, AdvancedTickTest, ::testing::ValuesIn(TickCases),
                         ::testing::PrintToStringParamName());

struct PasswordCase {
    const char* box;
    const char* edit;
    const char* visible;
    std::vector<const char*> withoutEdit;  // Prompt, and Remove for a new password
};

void PrintTo(const PasswordCase& c, std::ostream* os) { testing_support::PrintName(c.box, os); }

const PasswordCase PasswordCases[] = {
    {"chPassword", "edPassword", "chPasswordVisible", {"raPasswordPrompt"}},
    {"chNewPassword", "edNewPassword", "chNewPasswordVisible", {"raNewPasswordRemove", "raNewPasswordPrompt"}},
};

class PasswordPanelTest : public QuibForm, public ::testing::WithParamInterface<PasswordCase> {
protected:
    // Ticking on the shown page chooses Specify and focuses the edit, per the tick table, so each
    // test starts with the password edit in use and empty.
    void SetUp() override
    {
        ShowPage(Form(), Form().taAdvanced);
        Box().UserClick();
    }
    TCheckBox& Box() { return Find<TCheckBox>(Form(), GetParam().box); }
    TCheckBox& Visible() { return Find<TCheckBox>(Form(), GetParam().visible); }
    TEdit& Edit() { return Find<TEdit>(Form(), GetParam().edit); }
    // Moving the focus to another panel's box is what runs the password panel's leave checks.
    void LeavePanel() { Form().chExclude->UserFocus(); }
};

TEST_P(PasswordPanelTest, VisibleShowsThePasswordAsTypedAndUntickingMasksItAgain)
{
    Edit().UserType("secret");
    // '*' masks the typed text; '\0' in the next check means the text is shown as typed.
    EXPECT_EQ(Edit().PasswordChar(), '*');
    Visible().UserClick();
    EXPECT_EQ(Edit().PasswordChar(), '\0');
    Visible().UserClick();
    EXPECT_EQ(Edit().PasswordChar(), '*');
}

TEST_P(PasswordPanelTest, ChoosingARadioWithoutPasswordReleasesTheEditAndLeavingKeepsThePanel)
{
    for (const char* radio : GetParam().withoutEdit) {
        // Each round starts by choosing Specify again, because the previous round left a radio
        // without an edit chosen. Specify puts the edit back in use, so Visible can be ticked and
        // a password typed before it is released.
        Find<TRadioButton>(Form(), GetParam().box == std::string("chPassword") ? "raPasswordSpecify"
                                                                               : "raNewPasswordSpecify")
            .UserClick();
        Visible().UserClick();
        Edit().UserType("secret");
        Find<TRadioButton>(Form(), radio).UserClick();
        EXPECT_FALSE(Visible().Enabled()) << radio;
        EXPECT_FALSE(Visible().Checked()) << radio;
        EXPECT_EQ(Edit().PasswordChar(), '*') << radio;
        EXPECT_FALSE(Edit().Enabled()) << radio;
        EXPECT_EQ(Edit().Text(), "") << radio;
        EXPECT_EQ(Edit().Color(), clSilver) << radio;
        LeavePanel();
        // The panel stays ticked because the chosen radio needs no password.
        EXPECT_TRUE(Box().Checked()) << radio;
    }
}

TEST_P(PasswordPanelTest, LeavingWithAnEmptyPasswordUnticksThePanel)
{
    // Specify is chosen with nothing typed, so leaving unticks the box and releases the edit.
    LeavePanel();
    EXPECT_FALSE(Box().Checked());
    EXPECT_FALSE(Edit().Enabled());
    EXPECT_EQ(Edit().Color(), clSilver);
}

INSTANTIATE_TEST_SUITE_P(Panels, PasswordPanelTest, ::testing::ValuesIn(PasswordCases),
                         ::testing::PrintToStringParamName());

class AdvancedPageTest : public QuibForm {
protected:
    void SetUp() override { ShowPage(Form(), Form().taAdvanced); }
    // A released edit is disabled, emptied and silver; an edit in use is enabled, white and
    // focused.
    static void ExpectReleased(const TEdit& edit)
    {
        EXPECT_FALSE(edit.Enabled()) << edit.Name();
        EXPECT_EQ(edit.Text(), "") << edit.Name();
        EXPECT_EQ(edit.Color(), clSilver) << edit.Name();
    }
    static void ExpectInUse(const TEdit& edit)
    {
        EXPECT_TRUE(edit.Enabled()) << edit.Name();
        EXPECT_EQ(edit.Color(), clWhite) << edit.Name();
        EXPECT_TRUE(edit.Focused()) << edit.Name();
    }
};

TEST_F(AdvancedPageTest, AtCreationOnlyTheBoxesCanBeUsedAndNoneIsTicked)
{
    std::map<std::string, SwitchControlState> page;
    ReadSwitchControls(*Form().taAdvanced, page);
    const std::set<std::string> boxes = {"chAssume", "chPassword", "chNewPassword", "chExclude",
                                         "chChapter", "chBefore",   "chAfter",       "chVolume"};
    // The two chapter ends start at 1 and the days edit at 0; every other edit starts empty.
    const std::map<std::string, std::string> numbers = {{"loChapterFrom", "1"}, {"loChapterTo", "1"}, {"loBeforeDays", "0"}};
    for (const auto& [name, state] : page) {
        EXPECT_FALSE(state.checked) << name;
        EXPECT_EQ(state.enabled, boxes.contains(name)) << name;
        if (!IsEdit(name)) continue;
        EXPECT_EQ(state.color, clSilver) << name;
        EXPECT_EQ(state.text, numbers.contains(name) ? numbers.at(name) : "") << name;
    }
    EXPECT_EQ(Form().edPassword->PasswordChar(), '*');
    EXPECT_EQ(Form().edNewPassword->PasswordChar(), '*');
    for (TDateTimePicker* picker : {Form().daBefore, Form().daAfter}) {
        EXPECT_EQ(picker->Kind(), dtkDate);
        EXPECT_EQ(picker->DateFormat(), dfShort);
        EXPECT_EQ(picker->DateMode(), dmComboBox);
        EXPECT_FALSE(picker->ParseInput());
    }
    for (TLEdit* edit : {Form().loChapterFrom, Form().loChapterTo, Form().loBeforeDays, Form().loVolumeSize}) {
        EXPECT_EQ(edit->NegativeColor(), clBlack) << edit->Name();
        // Every listed number edit allows an empty value except loVolumeSize.
        EXPECT_EQ(edit->AllowNil(), edit != Form().loVolumeSize) << edit->Name();
    }
    EXPECT_EQ(Form().spChapterFrom->Max(), 1000);
    EXPECT_EQ(Form().spChapterTo->Max(), 100);
}

TEST_F(AdvancedPageTest, ListFileTakesOverFromTheMasks)
{
    Form().chExclude->UserClick();
    Form().edExcludeMask->UserType("*.bak");
    // The list edit stays released while masks are typed; choosing List then empties and releases
    // the mask edit and focuses the list edit.
    ExpectReleased(*Form().edExcludeList);
    Form().raExcludeList->UserClick();
    ExpectReleased(*Form().edExcludeMask);
    ExpectInUse(*Form().edExcludeList);
}

TEST_F(AdvancedPageTest, LeavingExcludeWithTheChosenEditEmptyUnticksIt)
{
    // Each round's leave unticks chExclude, so the next round's click ticks it afresh, with the
    // default mask radio chosen before the round's own radio is clicked.
    for (TRadioButton* radio : {Form().raExcludeMask, Form().raExcludeList}) {
        Form().chExclude->UserClick();
        radio->UserClick();
        Form().chChapter->UserFocus();
        EXPECT_FALSE(Form().chExclude->Checked()) << radio->Name();
        ExpectReleased(*Form().edExcludeMask);
        ExpectReleased(*Form().edExcludeList);
    }
}

TEST_F(AdvancedPageTest, FreeingTheEndsOfTheChapterRange)
{
    // After ticking, both ends are fixed at 1, with chChapterFirst and chChapterLast ticked as the
    // tick table lists.
    Form().chChapter->UserClick();
    for (TLEdit* edit : {Form().loChapterFrom, Form().loChapterTo}) {
        EXPECT_FALSE(edit->Enabled());
        EXPECT_EQ(edit->Color(), clSilver);
        EXPECT_EQ(edit->Text(), "1");
    }
    // chChapterFirst starts ticked, so this click unticks it, freeing the From end with its edit
    // enabled, white and focused.
    Form().chChapterFirst->UserClick();
    EXPECT_EQ(Form().loChapterFrom->Text(), "1");
    EXPECT_TRUE(Form().spChapterFrom->Enabled());
    EXPECT_TRUE(Form().loChapterFrom->Focused());
    EXPECT_EQ(Form().loChapterFrom->Color(), clWhite);

    Form().loChapterFrom->SelectAll();
    Form().loChapterFrom->UserType("4");
    // Freeing To while From is 4 shows 4 in To, since the freed end cannot stay below From.
    Form().chChapterLast->UserClick();
    EXPECT_EQ(Form().loChapterTo->Text(), "4");
    EXPECT_TRUE(Form().spChapterTo->Enabled());
    EXPECT_TRUE(Form().loChapterTo->Focused());
    EXPECT_EQ(Form().loChapterTo->Color(), clWhite);

    // Ticking chChapterFirst again fixes From back at 1 and releases its edit.
    Form().chChapterFirst->UserClick();
    EXPECT_EQ(Form().loChapterFrom->Text(), "1");
    EXPECT_FALSE(Form().loChapterFrom->Enabled());
    EXPECT_EQ(Form().loChapterFrom->Color(), clSilver);
}

// How a person or the code changes one end of the range.
enum class Change { Code, Typing, ArrowUp, ArrowDown };

struct RangeCase {
    const char* name;
    int from;
    int to;
    bool changeFrom;
    Change how;
    std::string text;  // for Code and Typing
    std::string fromAfter;
    std::string toAfter;
};

void PrintTo(const RangeCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// Example: FromWrittenAboveTo starts at 2..5; From set to 9 by code drags To to 9.
// ToArrowInsideTheRangeMovesNothing steps To from 5 to 4, which stays above From, so From keeps 2.
const RangeCase RangeCases[] = {
    {"FromWrittenAboveTo", 2, 5, true, Change::Code, "9", "9", "9"},
    {"FromTypedAboveTo", 2, 5, true, Change::Typing, "9", "9", "9"},
    {"ToTypedBelowFrom", 9, 9, false, Change::Typing, "4", "4", "4"},
    {"ToWrittenBelowFrom", 9, 9, false, Change::Code, "4", "4", "4"},
    {"FromArrowPassesTo", 9, 9, true, Change::ArrowUp, "", "10", "10"},
    {"ToArrowPassesFrom", 4, 4, false, Change::ArrowDown, "", "3", "3"},
    {"FromInsideTheRangeMovesNothing", 2, 5, true, Change::Typing, "3", "3", "5"},
    {"ToArrowInsideTheRangeMovesNothing", 2, 5, false, Change::ArrowDown, "", "2", "4"},
};

// Select Chapters ticked with both ends free, showing from and to.
void FreeChapterRange(TFormMain& form, int from, int to)
{
    // Both end boxes start ticked, so one click each unticks them and frees both ends, which then
    // stand at 1 and 1.
    form.chChapter->UserClick();
    form.chChapterFirst->UserClick();
    form.chChapterLast->UserClick();
    // To is written before From, so with from ≤ to, as in every case here, neither write pushes
    // the other end.
    form.loChapterTo->SetText(std::to_string(to));
    form.loChapterFrom->SetText(std::to_string(from));
}

class ChapterRangeTest : public QuibForm, public ::testing::WithParamInterface<RangeCase> {
protected:
    void SetUp() override
    {
        ShowPage(Form(), Form().taAdvanced);
        FreeChapterRange(Form(), GetParam().from, GetParam().to);
    }
};

TEST_P(ChapterRangeTest, TheEndThatChangedWinsAndTheOtherFollows)
{
    const RangeCase& c = GetParam();
    TLEdit* edit = c.changeFrom ? Form().loChapterFrom : Form().loChapterTo;
    TUpDown* upDown = c.changeFrom ? Form().spChapterFrom : Form().spChapterTo;
    switch (c.how) {
    case Change::Code: edit->SetText(c.text); break;
    // The edit is focused and its text selected, so the typed text replaces it as a user's would.
    case Change::Typing:
        edit->UserFocus();
        edit->SelectAll();
        edit->UserType(c.text);
        break;
    // btNext is the up arrow and btPrev the down arrow of the up-down.
    case Change::ArrowUp: upDown->UserClickButton(btNext); break;
    case Change::ArrowDown: upDown->UserClickButton(btPrev); break;
    }
    EXPECT_EQ(Form().loChapterFrom->Text(), c.fromAfter);
    EXPECT_EQ(Form().loChapterTo->Text(), c.toAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChapterRangeTest, ::testing::ValuesIn(RangeCases),
                         ::testing::PrintToStringParamName());

TEST_F(AdvancedPageTest, TheFromUpDownReachesAThousandAsAPlainNumber)
{
    // From 999, the up arrow gives 1000, written with no digit grouping, and To follows to 1000.
    FreeChapterRange(Form(), 999, 999);
    Form().spChapterFrom->UserClickButton(btNext);
    EXPECT_EQ(Form().loChapterFrom->Text(), "1000");
    EXPECT_EQ(Form().loChapterTo->Text(), "1000");
}

TEST_F(AdvancedPageTest, AnEmptiedEndShowsTheConversionErrorAndChangesNeitherText)
{
    FreeChapterRange(Form(), 5, 7);
    // The caret goes after the single digit 5, so the backspace empties the edit; the scripted box
    // answers the conversion error that follows.
    Form().loChapterFrom->SetSelStart(1);
    Script->AnswerBox(IDOK, "'' is not a valid integer value");
    Form().loChapterFrom->UserKey(VK_BACK, '\b');
    EXPECT_EQ(Form().loChapterFrom->Text(), "");
    EXPECT_EQ(Form().loChapterTo->Text(), "7");
}

// The change handler's error on the typed letter does not stop the key release,
// whose repair takes the letter out again.
TEST_F(AdvancedPageTest, ALetterTypedIntoAnEndIsReportedAndTakenOutAgain)
{
    FreeChapterRange(Form(), 5, 7);
    Form().loChapterFrom->SetSelStart(1);
    Script->AnswerBox(IDOK, "'5x' is not a valid integer value");
    // The same message is answered twice, once for each of the two reports of the typed letter.
    Script->AnswerBox(IDOK, "'5x' is not a valid integer value");
    Form().loChapterFrom->UserType("x");
    EXPECT_EQ(Form().loChapterFrom->Text(), "5");
    EXPECT_EQ(Form().loChapterTo->Text(), "7");
}

struct DateCase {
    const char* box;
    const char* today;
    const char* specify;
    const char* date;
    const char* time;
    const char* picker;
};

void PrintTo(const DateCase& c, std::ostream* os) { testing_support::PrintName(c.box, os); }

const DateCase DateCases[] = {
    {"chBefore", "raBeforeToday", "raBeforeSpecify", "raBeforeDate", "raBeforeTime", "daBefore"},
    {"chAfter", "raAfterToday", "raAfterSpecify", "raAfterDate", "raAfterTime", "daAfter"},
};

class DatePanelTest : public QuibForm, public ::testing::WithParamInterface<DateCase> {
protected:
    void SetUp() override
    {
        ShowPage(Form(), Form().taAdvanced);
        Find<TCheckBox>(Form(), GetParam().box).UserClick();
    }
    TRadioButton& Radio(const std::string& name) { return Find<TRadioButton>(Form(), name); }
    TDateTimePicker& Picker() { return Find<TDateTimePicker>(Form(), GetParam().picker); }
};

TEST_P(DatePanelTest, SpecifyOffersThePickerForADayOrATime)
{
    const DateCase& c = GetParam();
    EXPECT_FALSE(Picker().Enabled());
    EXPECT_EQ(Picker().Color(), clSilver);
    // Specify enables the picker without taking the focus and chooses Date, so the picker starts
    // as a date.
    Radio(c.specify).UserClick();
    EXPECT_TRUE(Picker().Enabled());
    EXPECT_EQ(Picker().Color(), clWhite);
    EXPECT_FALSE(Picker().Focused());
    EXPECT_TRUE(Radio(c.date).Checked());
    EXPECT_TRUE(Radio(c.time).Enabled());
    EXPECT_EQ(Picker().Kind(), dtkDate);
    Radio(c.time).UserClick();
    EXPECT_EQ(Picker().Kind(), dtkTime);

    // Today releases the picker and unticks both kind radios, but the picker's kind stays time
    // until Specify is chosen again, which resets it to a date.
    Radio(c.today).UserClick();
    EXPECT_FALSE(Picker().Enabled());
    EXPECT_EQ(Picker().Color(), clSilver);
    EXPECT_FALSE(Radio(c.date).Checked());
    EXPECT_FALSE(Radio(c.time).Checked());
    EXPECT_FALSE(Radio(c.time).Enabled());
    EXPECT_EQ(Picker().Kind(), dtkTime);

    Radio(c.specify).UserClick();
    EXPECT_TRUE(Radio(c.date).Checked());
    EXPECT_EQ(Picker().Kind(), dtkDate);
}

TEST_P(DatePanelTest, LeavingWithADayChosenKeepsThePanel)
{
    Radio(GetParam().specify).UserClick();
    // Focusing the Specify radio makes the panel the one being left when chAssume takes the focus.
    Radio(GetParam().specify).UserFocus();
    Form().chAssume->UserFocus();
    EXPECT_TRUE(Find<TCheckBox>(Form(), GetParam().box).Checked());
}

INSTANTIATE_TEST_SUITE_P(Panels, DatePanelTest, ::testing::ValuesIn(DateCases),
                         ::testing::PrintToStringParamName());

TEST_F(AdvancedPageTest, DaysOldTakesANumberAndLeavingWithoutOneUnticks)
{
    Form().chBefore->UserClick();
    EXPECT_EQ(Form().loBeforeDays->Text(), "0");
    EXPECT_EQ(Form().loBeforeDays->Color(), clSilver);
    Form().raBeforeDays->UserClick();
    ExpectInUse(*Form().loBeforeDays);
    EXPECT_TRUE(Form().spBeforeDays->Enabled());
    // Emptying the days edit and leaving unticks Before and resets the edit to 0, released.
    Form().loBeforeDays->SetText("");
    Form().chVolume->UserFocus();
    EXPECT_FALSE(Form().chBefore->Checked());
    EXPECT_EQ(Form().loBeforeDays->Text(), "0");
    EXPECT_FALSE(Form().loBeforeDays->Enabled());
    EXPECT_EQ(Form().loBeforeDays->Color(), clSilver);
}

TEST_F(AdvancedPageTest, ChoosingASizeAndLeavingTheSizesWithoutOne)
{
    Form().chVolume->UserClick();
    for (TRadioButton* size : {Form().raVolume360, Form().raVolume720, Form().raVolume1200, Form().raVolume1440,
                               Form().raVolumeOther}) {
        EXPECT_FALSE(size->Enabled()) << size->Name();
        EXPECT_FALSE(size->Checked()) << size->Name();
    }
    // Specify opens the size radios and chooses 1440, which needs no edit, so the size edit stays
    // released.
    Form().raVolumeSpecify->UserClick();
    EXPECT_TRUE(Form().raVolume1440->Checked());
    EXPECT_FALSE(Form().loVolumeSize->Enabled());
    Form().raVolumeOther->UserClick();
    ExpectInUse(*Form().loVolumeSize);
    // Other with no size typed falls back on leaving: the panel stays ticked with Auto chosen and
    // the inner sizes disabled again.
    Form().chVolumeTest->UserFocus();
    EXPECT_TRUE(Form().chVolume->Checked());
    EXPECT_TRUE(Form().raVolumeAuto->Checked());
    EXPECT_FALSE(Form().raVolumeOther->Checked());
    EXPECT_FALSE(Form().raVolumeOther->Enabled());
    ExpectReleased(*Form().loVolumeSize);
}

TEST_F(AdvancedPageTest, AutoDetectEmptiesATypedSize)
{
    Form().chVolume->UserClick();
    Form().raVolumeSpecify->UserClick();
    Form().raVolumeOther->UserClick();
    Form().loVolumeSize->UserType("2000");
    // Auto releases and empties the typed size, and leaves no size radio chosen.
    Form().raVolumeAuto->UserClick();
    ExpectReleased(*Form().loVolumeSize);
    EXPECT_FALSE(Form().raVolume1440->Checked());
}

TEST_F(AdvancedPageTest, CommandPromptOffersEchoAndTheCommand)
{
    Form().chVolume->UserClick();
    EXPECT_FALSE(Form().chVolumeEcho->Enabled());
    Form().chVolumePrompt->UserClick();
    EXPECT_TRUE(Form().chVolumeEcho->Enabled());
    ExpectInUse(*Form().edVolumeCommand);
    Form().edVolumeCommand->UserType("format a:");
    Form().chVolumeEcho->UserClick();
    // Unticking Prompt also unticks and disables Echo and releases the command edit, empty.
    Form().chVolumePrompt->UserClick();
    EXPECT_FALSE(Form().chVolumeEcho->Checked());
    EXPECT_FALSE(Form().chVolumeEcho->Enabled());
    ExpectReleased(*Form().edVolumeCommand);
}

// Each value is written right after its panel put the edit in use, so only a panel
// whose value is empty is switched off when the next panel takes the focus.
TEST_F(AdvancedPageTest, DecodingWhileThePageShowsUnticksOnlyAnEmptyValueLeftBehind)
{
    // Of the seven items, only -g"" has an empty value. When -jg takes the focus, the password
    // panel is left empty and unticked, while every later value is present when its panel is left.
    Form().SetSwitch("-g\"\" -jg\"n\" -x\"*.b\" -jb\"2-3\" -tbd\"3\" -vs\"20\" -vc\"c\"");
    EXPECT_FALSE(Form().chPassword->Checked());
    EXPECT_TRUE(Form().edVolumeCommand->Focused());
    // The re-encoded string holds the six other items, each quoted again and ending in its blank.
    EXPECT_EQ(Form().GetSwitch(), "-jg\"n\" -x\"*.b\" -jb\"2-3\" -tbd\"3\" -vs\"20\" -vc\"c\" ");
}

}  // namespace
