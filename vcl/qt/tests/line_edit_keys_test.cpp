// The desktop's edit keys on a real line edit go through the model: the model's
// selection and clipboard change, the widget shows them, and the edit's change
// and key-up handlers run as for typing.
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "qt_form_fixture.h"
#include "vcl/testing/case_names.h"

namespace {

using Log = std::vector<std::string>;

// One key press and release that the case sends with QTest::keyClick: the key, and the modifiers
// held down while it is pressed.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// One row of the table. text, selStart and selLength are what the model must hold afterwards;
// shownSelection and shownCursor are what the QLineEdit must show; clipboard is the clipboard text
// expected at the end. For example, ShiftLeftSelectsBackwards starts from "Ann" with the caret at
// 3; Shift+Left selects "n", so the start is 2, the length is 1 and the widget caret is at 2.
struct LineEditCase {
    const char* name;
    std::vector<Stroke> strokes;
    std::string text;
    int selStart;
    int selLength;
    QString shownSelection;
    int shownCursor;
    QString clipboard;
};

// GoogleTest calls this to print a parameter, so a failing row is reported by its name and not as
// a dump of its fields.
void PrintTo(const LineEditCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

class LineEditKeysTest : public QtFormTest, public testing::WithParamInterface<LineEditCase> {};

// The edit holds "Ann" with the caret at its end; the clipboard holds "Lee".
TEST_P(LineEditKeysTest, GoThroughTheModelAndShowItsState)
{
    const LineEditCase& c = GetParam();
    QLineEdit* edit = NameEditAtItsEnd();
    // Each case starts from the clipboard holding "Lee". Paste cases insert it, and cases that
    // never touch the clipboard expect "Lee" still there at the end.
    QGuiApplication::clipboard()->setText("Lee");
    // The strokes go to the widget in table order, never to the model directly, so each one has to
    // pass through the key handling under test.
    for (const Stroke& s : c.strokes) QTest::keyClick(edit, s.key, s.modifiers);
    EXPECT_EQ(form->edName->Text(), c.text);
    EXPECT_EQ(form->edName->SelStart(), c.selStart);
    EXPECT_EQ(form->edName->SelLength(), c.selLength);
    // The widget's text must match the model's text after conversion from std::string.
    EXPECT_EQ(edit->text(), QString::fromStdString(c.text));
    EXPECT_EQ(edit->selectedText(), c.shownSelection);
    EXPECT_EQ(edit->cursorPosition(), c.shownCursor);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
}

// Worked rows: CtrlXCuts selects "n" with Shift+Left, and Ctrl+X leaves "An" with the caret at 2
// and "n" on the clipboard. ShiftInsertPastes goes Home and then puts "Lee" in front, giving
// "LeeAnn" with the caret at 3. TypingReplacesTheSelection selects all of "Ann", and B without
// Shift types "b" over it, leaving the caret at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineEditKeysTest,
    testing::Values(
        LineEditCase{"ShiftLeftSelectsBackwards", {{Qt::Key_Left, Qt::ShiftModifier}}, "Ann", 2, 1, "n", 2, "Lee"},
        LineEditCase{"ShiftHomeSelectsToTheStart", {{Qt::Key_Home, Qt::ShiftModifier}}, "Ann", 0, 3, "Ann", 0, "Lee"},
        LineEditCase{"ShiftEndSelectsToTheEnd",
                     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::ShiftModifier}},
                     "Ann", 0, 3, "Ann", 3, "Lee"},
        LineEditCase{"ShiftRightSelectsForwards",
                     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Right, Qt::ShiftModifier}},
                     "Ann", 0, 1, "A", 1, "Lee"},
        LineEditCase{"CtrlASelectsAll", {{Qt::Key_A, Qt::ControlModifier}}, "Ann", 0, 3, "Ann", 3, "Lee"},
        LineEditCase{"TypingReplacesTheSelection",
                     {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_B, Qt::NoModifier}},
                     "b", 1, 0, "", 1, "Lee"},
        LineEditCase{"CtrlCCopies", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}},
                     "Ann", 0, 3, "Ann", 3, "Ann"},
        LineEditCase{"CtrlXCuts", {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}},
                     "An", 2, 0, "", 2, "n"},
        LineEditCase{"CtrlVPastes", {{Qt::Key_V, Qt::ControlModifier}}, "AnnLee", 6, 0, "", 6, "Lee"},
        LineEditCase{"ShiftInsertPastes",
                     {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Insert, Qt::ShiftModifier}},
                     "LeeAnn", 3, 0, "", 3, "Lee"},
        LineEditCase{"ShiftDeleteCuts",
                     {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::ShiftModifier}},
                     "", 0, 0, "", 0, "Ann"}),
    ::testing::PrintToStringParamName());

using LineEditEventsTest = QtFormTest;

TEST_F(LineEditEventsTest, APasteRunsTheChangeOnceAndTheKeyUp)
{
    QLineEdit* edit = NameEditAtItsEnd();
    // "ie" pasted at the end of "Ann" gives "Annie", so the caret lands at 5.
    QGuiApplication::clipboard()->setText("ie");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Two characters arrive, but the change handler runs only once, with the whole result. After
    // it come two key-ups, first code 86 (the character code of V) and then code 17.
    EXPECT_EQ(form->log, (Log{"change Annie caret 5", "keyup 86 Annie", "keyup 17 Annie"}));
}

TEST_F(LineEditEventsTest, ASelectionDraggedBackwardsWithTheMouseKeepsItsCaretAtTheStart)
{
    auto* edit = WidgetOf<QLineEdit>(form->edName);
    edit->setFocus();
    // A negative length selects backwards. The anchor stays at 3 and the cursor moves to 1, so the
    // selection is "nn" with the caret at its start.
    edit->setSelection(3, -2);
    EXPECT_EQ(form->edName->SelStart(), 1);
    EXPECT_EQ(form->edName->SelLength(), 2);
    // The model's caret is the moving end (1), not the end of the selection (3).
    EXPECT_EQ(form->edName->Caret(), 1);
    // Shift+Left moves the caret from 1 to 0 and keeps the anchor at 3, so the selection grows to
    // "Ann". If the caret were taken as 3, the selection would shrink instead.
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(form->edName->SelStart(), 0);
    EXPECT_EQ(form->edName->SelLength(), 3);
    EXPECT_EQ(edit->selectedText(), "Ann");
}

}  // namespace
