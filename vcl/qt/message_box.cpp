// Message boxes: caption, text, icon and buttons from the flags, the default
// button as the flags say.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "vcl/qt/qt_interaction.h"
#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

struct AnswerButton {
    int answer;
    QMessageBox::StandardButton button;
};

const AnswerButton kAnswerButtons[] = {
    {IDOK, QMessageBox::Ok},       {IDCANCEL, QMessageBox::Cancel}, {IDABORT, QMessageBox::Abort},
    {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}, {IDYES, QMessageBox::Yes},
    {IDNO, QMessageBox::No},
};

struct IconFlag {
    int flag;
    QMessageBox::Icon icon;
};

const IconFlag kIcons[] = {
    {MB_ICONSTOP, QMessageBox::Critical},
    {MB_ICONQUESTION, QMessageBox::Question},
    {MB_ICONWARNING, QMessageBox::Warning},
    {MB_ICONINFORMATION, QMessageBox::Information},
};

QMessageBox::StandardButton ButtonOf(int answer)
{
    for (const AnswerButton& a : kAnswerButtons)
        if (a.answer == answer) return a.button;
    return QMessageBox::Ok;
}

int AnswerOf(QMessageBox::StandardButton button)
{
    for (const AnswerButton& a : kAnswerButtons)
        if (a.button == button) return a.answer;
    return IDCANCEL;
}

QMessageBox::Icon IconOf(int flags)
{
    for (const IconFlag& i : kIcons)
        if (i.flag == (flags & MB_ICONMASK)) return i.icon;
    return QMessageBox::NoIcon;
}

// A box that takes the keyboard when it shows: the window system does not always
// make a new window the active one (a display without a window manager), and the
// default button takes Enter only while the box has the keys.
class ActiveMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        activateWindow();
        raise();
        if (QPushButton* button = defaultButton()) button->setFocus(Qt::ActiveWindowFocusReason);
    }
};

}  // namespace

int QtInteraction::MessageBox(const MessageBoxRequest& request)
{
    ActiveMessageBox box(IconOf(request.flags), ToQString(request.caption), ToQString(request.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (int answer : request.Buttons()) box.addButton(ButtonOf(answer));
    box.setDefaultButton(ButtonOf(request.DefaultAnswer()));
    box.exec();
    return AnswerOf(box.standardButton(box.clickedButton()));
}

}  // namespace vclqt
