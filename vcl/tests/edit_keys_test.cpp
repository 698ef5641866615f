// The keys of an edit: caret moves and selections with Shift, select all, typing
// and erasing over a selection, and the clipboard keys, all through the edit's
// own key handling so that its events run as for any other key.
#include <gtest/gtest.h>

#include "vcl/clipbrd.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include "vcl/testing/scripted_interaction.h"
#include "vcl/testing/case_names.h"

namespace {

// One stroke as UserKey takes it: the virtual key, the character it yields (0 for none) and the
// modifier state.
struct Key {
    Word key;
    char ch;
    TShiftState shift;
};

const Key kShiftLeft{VK_LEFT, 0, {ssShift}};
const Key kShiftRight{VK_RIGHT, 0, {ssShift}};
const Key kShiftHome{VK_HOME, 0, {ssShift}};
const Key kShiftEnd{VK_END, 0, {ssShift}};
const Key kLeft{VK_LEFT, 0, {}};
const Key kRight{VK_RIGHT, 0, {}};
const Key kBackspace{VK_BACK, '\b', {}};
const Key kDelete{VK_DELETE, 0, {}};
// Ctrl shortcuts carry the control character of their letter, so KeyPress sees it, as the paste
// log below shows with 22 for Ctrl+V.
const Key kCtrlA{'A', '\x01', {ssCtrl}};
const Key kCtrlC{'C', '\x03', {ssCtrl}};
const Key kCtrlV{'V', '\x16', {ssCtrl}};
const Key kCtrlX{'X', '\x18', {ssCtrl}};
const Key kCtrlInsert{VK_INSERT, 0, {ssCtrl}};
const Key kShiftInsert{VK_INSERT, 0, {ssShift}};
const Key kShiftDelete{VK_DELETE, 0, {ssShift}};
const Key kZ{'Z', 'z', {}};

// Caret is the moving end of the selection and may differ from SelStart: two Shift+Left from 3 in
// abcd give SelStart 1, SelLength 2 and Caret 1.
struct EditCase {
    const char* name;
    std::string text;
    int caret;
    std::string clipboard;
    std::vector<Key> keys;
    std::string textAfter;
    int selStart;
    int selLength;
    int caretAfter;
    std::string clipboardAfter;
};

void PrintTo(const EditCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

class EditKeys : public ::testing::Test {
protected:
    // The edit is owned by the form, so the destructor's delete of the form frees it too.
    EditKeys()
    {
        form = new TForm(Application);
        edit = new TEdit(form);
        edit->SetParent(form);
    }
    ~EditKeys() override { delete form; }
    void Press(const std::vector<Key>& keys)
    {
        // Every key goes through UserKey, so key events and OnChange run as they would for a typed
        // key.
        for (const Key& k : keys) edit->UserKey(k.key, k.ch, k.shift);
    }
    ScriptedInteractionScope interaction;
    TForm* form;
    TEdit* edit;
};

class EditKeysTest : public EditKeys, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditKeysTest, ActOnTheTextTheSelectionAndTheClipboard)
{
    const EditCase& c = GetParam();
    edit->SetText(c.text);
    edit->SetSelStart(c.caret);
    // The clipboard is global, so each case sets it before pressing keys.
    Clipboard()->SetAsText(c.clipboard);
    Press(c.keys);
    EXPECT_EQ(edit->Text(), c.textAfter);
    EXPECT_EQ(edit->SelStart(), c.selStart);
    EXPECT_EQ(edit->SelLength(), c.selLength);
    EXPECT_EQ(edit->Caret(), c.caretAfter);
    EXPECT_EQ(Clipboard()->AsText(), c.clipboardAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeysTest,
    ::testing::Values(
        EditCase{"ShiftLeftSelectsTowardsTheStart", "abcd", 3, "", {kShiftLeft, kShiftLeft}, "abcd", 1, 2, 1, ""},
        EditCase{"ShiftRightSelectsTowardsTheEnd", "abcd", 1, "", {kShiftRight}, "abcd", 1, 1, 2, ""},
        EditCase{"ShiftRightBackOverTheAnchorTurnsTheSelection", "abcd", 2, "",
                 {kShiftLeft, kShiftLeft, kShiftRight, kShiftRight, kShiftRight}, "abcd", 2, 1, 3, ""},
        EditCase{"ShiftHomeSelectsToTheStart", "abcd", 3, "", {kShiftHome}, "abcd", 0, 3, 0, ""},
        EditCase{"ShiftEndSelectsToTheEnd", "abcd", 1, "", {kShiftEnd}, "abcd", 1, 3, 4, ""},
        EditCase{"ShiftLeftStopsAtTheStart", "ab", 1, "", {kShiftLeft, kShiftLeft}, "ab", 0, 1, 0, ""},
        EditCase{"LeftCollapsesASelectionToItsStart", "abcd", 1, "", {kShiftEnd, kLeft}, "abcd", 1, 0, 1, ""},
        EditCase{"RightCollapsesASelectionToItsEnd", "abcd", 3, "", {kShiftHome, kRight}, "abcd", 3, 0, 3, ""},
        EditCase{"CtrlASelectsEverything", "abcd", 2, "", {kCtrlA}, "abcd", 0, 4, 4, ""},
        EditCase{"TypingReplacesAKeySelection", "abcd", 3, "", {kShiftHome, kZ}, "zd", 1, 0, 1, ""},
        EditCase{"BackspaceErasesTheSelection", "abcd", 1, "", {kShiftRight, kShiftRight, kBackspace}, "ad", 1, 0, 1, ""},
        EditCase{"DeleteErasesTheSelection", "abcd", 3, "", {kShiftLeft, kDelete}, "abd", 2, 0, 2, ""},
        EditCase{"CtrlCCopiesTheSelection", "abcd", 1, "old", {kShiftRight, kShiftRight, kCtrlC}, "abcd", 1, 2, 3, "bc"},
        EditCase{"CtrlCWithoutASelectionKeepsTheClipboard", "abcd", 1, "old", {kCtrlC}, "abcd", 1, 0, 1, "old"},
        EditCase{"CtrlXCutsTheSelection", "abcd", 0, "", {kShiftRight, kShiftRight, kCtrlX}, "cd", 0, 0, 0, "ab"},
        EditCase{"CtrlVPastesAtTheCaret", "abcd", 2, "XY", {kCtrlV}, "abXYcd", 4, 0, 4, "XY"},
        EditCase{"CtrlVReplacesTheSelection", "abcd", 0, "XY", {kCtrlA, kCtrlV}, "XY", 2, 0, 2, "XY"},
        EditCase{"APasteEndsAtTheFirstLineBreak", "ab", 2, "one\r\ntwo", {kCtrlV}, "abone", 5, 0, 5, "one\r\ntwo"},
        EditCase{"CtrlInsertCopies", "abcd", 0, "", {kShiftEnd, kCtrlInsert}, "abcd", 0, 4, 4, "abcd"},
        EditCase{"ShiftInsertPastes", "ab", 0, "Z", {kShiftInsert}, "Zab", 1, 0, 1, "Z"},
        EditCase{"ShiftDeleteCuts", "abcd", 4, "", {kShiftLeft, kShiftDelete}, "abc", 3, 0, 3, "d"}),
    ::testing::PrintToStringParamName());

struct GuardedCase {
    const char* name;
    bool password;
    bool readOnly;
    int maxLength;
    std::vector<Key> keys;
    std::string textAfter;
    std::string clipboardAfter;
};

void PrintTo(const GuardedCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

class GuardedEditKeys : public EditKeys, public ::testing::WithParamInterface<GuardedCase> {};

TEST_P(GuardedEditKeys, KeepTheTextOrTheClipboardAsTheEditAllows)
{
    const GuardedCase& c = GetParam();
    edit->SetText("abcd");
    // '\0' turns the password mask off; a maxLength of 0 sets no limit, as the unlimited paste
    // rows show.
    edit->SetPasswordChar(c.password ? '*' : '\0');
    edit->SetReadOnly(c.readOnly);
    edit->SetMaxLength(c.maxLength);
    edit->SetSelStart(0);
    Clipboard()->SetAsText("XYZ");
    Press(c.keys);
    EXPECT_EQ(edit->Text(), c.textAfter);
    EXPECT_EQ(Clipboard()->AsText(), c.clipboardAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedEditKeys,
    ::testing::Values(GuardedCase{"APasswordIsNotCopied", true, false, 0, {kCtrlA, kCtrlC}, "abcd", "XYZ"},
                      GuardedCase{"APasswordIsNotCut", true, false, 0, {kCtrlA, kCtrlX}, "abcd", "XYZ"},
                      GuardedCase{"APasswordTakesAPaste", true, false, 0, {kCtrlV}, "XYZabcd", "XYZ"},
                      GuardedCase{"AReadOnlyEditIsCopied", false, true, 0, {kCtrlA, kCtrlC}, "abcd", "abcd"},
                      GuardedCase{"AReadOnlyEditIsNotCut", false, true, 0, {kCtrlA, kCtrlX}, "abcd", "XYZ"},
                      GuardedCase{"AReadOnlyEditTakesNoPaste", false, true, 0, {kCtrlV}, "abcd", "XYZ"},
                      GuardedCase{"APasteIsCutToTheMaximumLength", false, false, 6, {kCtrlV}, "XYabcd", "XYZ"},
                      GuardedCase{"APasteOverTheSelectionHasItsRoom", false, false, 5, {kShiftRight, kCtrlV},
                                  "XYbcd", "XYZ"}),
    ::testing::PrintToStringParamName());

TEST_F(EditKeys, APasteChangesTheTextOnceAndTheKeyEventsStillRun)
{
    std::vector<std::string> log;
    edit->OnKeyDown = [&](TObject*, Word& k, TShiftState) { log.push_back("down " + std::to_string(k)); };
    edit->OnKeyPress = [&](TObject*, char& c) { log.push_back("press " + std::to_string(c)); };
    edit->OnChange = [&](TObject*) { log.push_back("change " + edit->Text()); };
    edit->OnKeyUp = [&](TObject*, Word& k, TShiftState) { log.push_back("up " + std::to_string(k)); };
    Clipboard()->SetAsText("12");
    Press({kCtrlV});
    // The press is logged as the number 22, the Ctrl+V character, and the paste changes the text
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"down 86", "press 22", "change 12", "up 86"}));
}

TEST_F(EditKeys, APressRunsKeyDownAndKeyPressEachTimeAndTheReleaseRunsKeyUpOnce)
{
    std::vector<std::string> log;
    edit->OnKeyDown = [&](TObject*, Word& k, TShiftState) { log.push_back("down " + std::to_string(k)); };
    edit->OnKeyPress = [&](TObject*, char& c) { log.push_back(std::string("press ") + c); };
    edit->OnKeyUp = [&](TObject*, Word& k, TShiftState) { log.push_back("up " + std::to_string(k) + " " + edit->Text()); };
    // Each UserKeyDown stands for the key held and repeating: it runs KeyDown and KeyPress and
    // inserts a z, while KeyUp runs only at UserKeyUp and then sees both.
    edit->UserKeyDown('Z', 'z');
    edit->UserKeyDown('Z', 'z');
    EXPECT_EQ(log, (std::vector<std::string>{"down 90", "press z", "down 90", "press z"}));
    edit->UserKeyUp('Z');
    EXPECT_EQ(log.back(), "up 90 zz");
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(EditKeys, AKeyPressHandlerThatSwallowsCtrlVStopsThePaste)
{
    // Setting the character to 0 in KeyPress cancels Ctrl+V before the edit acts on it, so nothing
    // is pasted.
    edit->OnKeyPress = [](TObject*, char& c) { c = 0; };
    Clipboard()->SetAsText("12");
    Press({kCtrlV});
    EXPECT_EQ(edit->Text(), "");
}

}  // namespace
