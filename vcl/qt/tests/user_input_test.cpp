// What a person does on the widgets runs the model's user actions: the handlers
// see the same model state a headless form test sees.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "qt_form_fixture.h"

namespace {

using UserInputTest = QtFormTest;
using Log = std::vector<std::string>;

QPoint CentreOf(const QWidget* w)
{
    // The centre in the widget's own coordinates, which is how QTest expects positions.
    return w->rect().center();
}

// As the window system reports a double click to a widget: press, release, then
// the second press followed by the double click, then the release.
void DoubleClick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, CentreOf(w));
    QTest::mousePress(w, Qt::LeftButton, {}, CentreOf(w));
    QTest::mouseDClick(w, Qt::LeftButton, {}, CentreOf(w));
    QTest::mouseRelease(w, Qt::LeftButton, {}, CentreOf(w));
}

TEST_F(UserInputTest, ClickingACheckBoxAsksTheModelWhichThenShowsTheState)
{
    auto* box = WidgetOf<QCheckBox>(form->cbVerbose);
    QTest::mouseClick(box, Qt::LeftButton, {}, CentreOf(box));
    // The log shows checked=1, so the model was already checked when its OnClick ran; the widget
    // then shows that state.
    EXPECT_EQ(form->log, (Log{"click cbVerbose checked=1"}));
    EXPECT_TRUE(form->cbVerbose->Checked());
    EXPECT_TRUE(box->isChecked());
}

TEST_F(UserInputTest, ACheckBoxWhoseModelRefusesStaysAsItIs)
{
    form->cbVerbose->SetEnabled(false);
    form->cbVerbose->SetEnabled(true);
    // The handler removes itself before SetChecked(false), so it runs at most once. The model ends
    // unchecked and the widget must not keep the tick Qt's own toggle gave it.
    form->cbVerbose->OnClick = [this](TObject*) {
        form->cbVerbose->OnClick = nullptr;
        form->cbVerbose->SetChecked(false);
    };
    auto* box = WidgetOf<QCheckBox>(form->cbVerbose);
    QTest::mouseClick(box, Qt::LeftButton, {}, CentreOf(box));
    EXPECT_FALSE(form->cbVerbose->Checked());
    EXPECT_FALSE(box->isChecked());
}

TEST_F(UserInputTest, ClickingARadioButtonTurnsItsSiblingOffThroughTheModel)
{
    auto* two = WidgetOf<QRadioButton>(form->raTwo);
    QTest::mouseClick(two, Qt::LeftButton, {}, CentreOf(two));
    // The handler already sees raOne off and raTwo on.
    EXPECT_EQ(form->log, (Log{"click raTwo one=0 two=1"}));
    EXPECT_FALSE(WidgetOf<QRadioButton>(form->raOne)->isChecked());
    EXPECT_TRUE(two->isChecked());
}

TEST_F(UserInputTest, ADoubleClickIsAClickThenADoubleClick)
{
    struct Case {
        const char* name;
        Log expected;
    };
    // The radio button and the label log a click and then a double click. The check box logs only
    // one click, so the second press of the double click does not toggle it again.
    const Case cases[] = {
        {"raTwo", {"click raTwo one=0 two=1", "dblclick raTwo"}},
        {"laName", {"click laName", "dblclick laName"}},
        {"cbVerbose", {"click cbVerbose checked=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->log.clear();
        QWidget* w = vclqt::WidgetOf(*form->FindComponent(c.name));
        DoubleClick(w);
        EXPECT_EQ(form->log, c.expected);
    }
}

TEST_F(UserInputTest, InputForAControlReachesNoOtherControl)
{
    // paTop's handlers log anything that leaks to it; the expected log allows only the label's own
    // click.
    form->paTop->OnClick = [this](TObject*) { form->log.push_back("click paTop"); };
    form->paTop->OnKeyUp = [this](TObject*, Word&, TShiftState) { form->log.push_back("keyup paTop"); };
    auto* label = WidgetOf<QLabel>(form->laName);
    QTest::mouseClick(label, Qt::LeftButton, {}, CentreOf(label));
    auto* button = WidgetOf<QPushButton>(form->buRun);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_X);
    QTest::keyClick(WidgetOf<QWidget>(form->paTop), Qt::Key_X);
    EXPECT_EQ(form->log, (Log{"click laName"}));
}

TEST_F(UserInputTest, AButtonTakesTheFocusBeforeItsClick)
{
    auto* button = WidgetOf<QPushButton>(form->buRun);
    QTest::mouseClick(button, Qt::LeftButton, {}, CentreOf(button));
    // focused=1 is logged from inside OnClick, so the button had the focus before its click
    // handler ran.
    EXPECT_EQ(form->log, (Log{"click buRun focused=1"}));
    EXPECT_EQ(form->ActiveControl(), form->buRun);
}

TEST_F(UserInputTest, TypingGoesThroughTheModelsKeyHandling)
{
    auto* edit = WidgetOf<QLineEdit>(form->edName);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "ie");
    // Each typed key logs its change, with text and caret, before its key-up. The key-up for End
    // carries 35 and comes with no change.
    EXPECT_EQ(form->log, (Log{"keyup 35 Ann", "change Anni caret 4", "keyup 73 Anni", "change Annie caret 5",
                              "keyup 69 Annie"}));
    EXPECT_EQ(edit->text(), "Annie");
    EXPECT_EQ(edit->cursorPosition(), 5);
    // Backspace deletes the last character in both the model and the widget.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(form->edName->Text(), "Anni");
    EXPECT_EQ(edit->text(), "Anni");
}

TEST_F(UserInputTest, ASelectionMadeInTheWidgetIsTheModelsSelection)
{
    auto* edit = WidgetOf<QLineEdit>(form->edName);
    edit->setFocus();
    // On "Ann" this selects "nn", and typing "o" replaces it, giving "Ao".
    edit->setSelection(1, 2);
    EXPECT_EQ(form->edName->SelStart(), 1);
    EXPECT_EQ(form->edName->SelLength(), 2);
    QTest::keyClicks(edit, "o");
    EXPECT_EQ(form->edName->Text(), "Ao");
    EXPECT_EQ(edit->text(), "Ao");
}

TEST_F(UserInputTest, AccentedLettersAreTypedAsTheirUtf8Bytes)
{
    form->edName->Clear();
    auto* edit = WidgetOf<QLineEdit>(form->edName);
    edit->setFocus();
    // Only a key press carrying the text é is sent. The model's text is compared with a UTF-8
    // literal, while the widget's caret counts characters, so it is 2, not 3.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(edit, &press);
    QTest::keyClicks(edit, "!");
    EXPECT_EQ(form->edName->Text(), "é!");
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(UserInputTest, PickingATabIsTheModelsPageChange)
{
    QTabBar* tabs = WidgetOf<QTabWidget>(form->book)->tabBar();
    // Clicking tab 1 logs the model's page change, and only that page's widget shows.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(form->log, (Log{"page 1"}));
    EXPECT_EQ(form->book->ActivePage(), form->taSecond);
    EXPECT_TRUE(WidgetOf<QWidget>(form->taSecond)->isVisible());
    EXPECT_FALSE(WidgetOf<QWidget>(form->taFirst)->isVisible());
}

TEST_F(UserInputTest, ChoosingAMenuItemIsItsUserClick)
{
    QMenuBar* bar = vclqt::WidgetOf(*form)->findChild<QMenuBar*>();
    // The first item of the File menu is Open1, and triggering it is logged as its menu click.
    bar->actions()[0]->menu()->actions()[0]->trigger();
    EXPECT_EQ(form->log, (Log{"menu Open1"}));
}

TEST_F(UserInputTest, ARightClickPopsUpTheControlsMenu)
{
    QWidget* panel = WidgetOf<QWidget>(form->paTop);
    // The event is sent straight to the panel at (300, 20) in the panel's own coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 20), panel->mapToGlobal(QPoint(300, 20)));
    QApplication::sendEvent(panel, &event);
    EXPECT_EQ(form->log, (Log{"popup paTop"}));
    auto* popup = dynamic_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    // Running the popup's first item leaves the name edit empty. The popup is then closed so it
    // does not stay open after the test.
    popup->actions()[0]->trigger();
    popup->close();
    EXPECT_EQ(form->edName->Text(), "");
}

TEST_F(UserInputTest, FocusFollowsTheModelBothWays)
{
    form->edSecret->SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), vclqt::WidgetOf(*form->edSecret));
    // The reverse direction: focus given in the widget becomes the model's ActiveControl.
    WidgetOf<QWidget>(form->edName)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->ActiveControl(), form->edName);
}

TEST_F(UserInputTest, TabMovesTheFocusInTheModelsTabOrder)
{
    auto* name = WidgetOf<QLineEdit>(form->edName);
    name->setFocus();
    // From edName, Tab must land on edSecret in both Qt and the model.
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), vclqt::WidgetOf(*form->edSecret));
    EXPECT_EQ(form->ActiveControl(), form->edSecret);
}

TEST_F(UserInputTest, AnErrorInAHandlerIsShownInTheStandardBoxAndTheProgramGoesOn)
{
    form->cbVerbose->OnClick = [](TObject*) { throw Exception("Disk full"); };
    QString shown;
    // The message box runs its own modal loop, which would block the click. OnModal reads the box
    // and presses OK from inside that loop, and only then does mouseClick return.
    OnModal([&](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->button(QMessageBox::Ok)->click();
    });
    auto* box = WidgetOf<QCheckBox>(form->cbVerbose);
    QTest::mouseClick(box, Qt::LeftButton, {}, CentreOf(box));
    EXPECT_EQ(shown, "Disk full");
    // The handler's exception does not undo the check, so the model and the widget both stay
    // checked.
    EXPECT_TRUE(form->cbVerbose->Checked());
    EXPECT_TRUE(box->isChecked());
}

TEST_F(UserInputTest, ResizingTheWindowResizesTheModelForm)
{
    QWidget* window = vclqt::WidgetOf(*form);
    const int menu = window->findChild<QMenuBar*>()->height();
    // The window is resized through its window handle, as the window system would do it. The
    // client height then leaves out the menu bar.
    window->windowHandle()->resize(520, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ClientWidth(), 520);
    EXPECT_EQ(form->ClientHeight(), 400 - menu);
    // Exactly one resize is logged, with the client size.
    EXPECT_EQ(form->log, (Log{"resize 520x" + std::to_string(400 - menu)}));
    EXPECT_EQ(WidgetOf<QWidget>(form->book)->width(), 520);
}

TEST_F(UserInputTest, ClosingTheWindowIsTheFormsClose)
{
    QWidget* window = vclqt::WidgetOf(*form);
    // Closing the widget must hide both the form in the model and the window.
    window->close();
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
