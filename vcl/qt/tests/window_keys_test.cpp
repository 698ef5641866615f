// Keys reach a form whose window has nothing to focus, and each key reaches the
// model in two halves: key down and key press at the press, key up at the
// release.
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "qt_form_fixture.h"

namespace {

using Log = std::vector<std::string>;

// A window like the about box: labels only, the keys handled by the form.
class TKeyForm : public TForm {
public:
    explicit TKeyForm(TComponent* owner) : TForm(owner)
    {
        Fields(VCL_FIELD(laTitle));
        Handlers(VCL_HANDLER(FormKeyDown),
                 VCL_HANDLER(FormKeyPress),
                 VCL_HANDLER(FormKeyUp));
        LoadFromResource("TKEYFORM");
    }
    std::string ClassName() const override { return "TKeyForm"; }

    TLabel* laTitle = nullptr;
    Log log;
    bool closesOnKeyPress = false;

    void FormKeyDown(TObject*, Word& Key, TShiftState) { log.push_back("down " + std::to_string(Key)); }
    void FormKeyPress(TObject*, char& Key)
    {
        log.push_back(std::string("press ") + Key);
        if (closesOnKeyPress) SetModalResult(mrCancel);
    }
    void FormKeyUp(TObject*, Word& Key, TShiftState) { log.push_back("up " + std::to_string(Key)); }
};

class WindowKeysTest : public testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TKeyForm>(nullptr); }
    QWindow* Window() const { return vclqt::WidgetOf(*form)->windowHandle(); }
    std::unique_ptr<TKeyForm> form;
};

TEST_F(WindowKeysTest, AFormWithNothingToFocusGetsTheKeysSentToItsWindow)
{
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(vclqt::WidgetOf(*form)));
    QTest::keyClick(Window(), Qt::Key_Q);
    EXPECT_EQ(form->log, (Log{"down 81", "press q", "up 81"}));
}

TEST_F(WindowKeysTest, AModalFormClosesOnTheKeyItsFormTakes)
{
    form->closesOnKeyPress = true;
    OnModal([](QWidget& window) {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(form->log.front(), "down 27");
}

TEST_F(WindowKeysTest, ClicksAndKeysWithoutACharacterLeaveTheModalFormOpen)
{
    form->closesOnKeyPress = true;
    OnModal([this](QWidget& window) {
        QTest::mouseClick(&window, Qt::LeftButton, {}, window.rect().center());
        QTest::keyClick(window.windowHandle(), Qt::Key_Left);
        QTest::keyClick(window.windowHandle(), Qt::Key_Shift);
        EXPECT_EQ(form->ModalResult(), mrNone);
        QTest::keyClick(window.windowHandle(), Qt::Key_A);
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(form->log, (Log{"down 37", "up 37", "down 16", "up 16", "down 65", "press a", "up 65"}));
}

using KeyHalvesTest = QtFormTest;

TEST_F(KeyHalvesTest, KeyDownAndPressComeAtThePressAndKeyUpAtTheRelease)
{
    QLineEdit* edit = NameEditAtItsEnd();
    QTest::keyPress(edit->window()->windowHandle(), Qt::Key_X);
    EXPECT_EQ(form->log, (Log{"change Annx caret 4"}));
    QTest::keyRelease(edit->window()->windowHandle(), Qt::Key_X);
    EXPECT_EQ(form->log, (Log{"change Annx caret 4", "keyup 88 Annx"}));
}

// A held key repeats: the window system sends a release and a press for each
// repeat, both marked as repeats, and one release at the end.
TEST_F(KeyHalvesTest, AHeldKeyTypesAtEachRepeatAndIsReleasedOnce)
{
    QLineEdit* edit = NameEditAtItsEnd();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x", true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x", true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
    for (QKeyEvent* e : {&press, &repeatRelease, &repeatPress, &release}) QApplication::sendEvent(edit, e);
    EXPECT_EQ(form->log, (Log{"change Annx caret 4", "change Annxx caret 5", "keyup 88 Annxx"}));
}

}  // namespace
