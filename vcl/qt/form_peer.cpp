/*
 * Shows a model form as a top-level window whose inside holds a menu bar over the client widget
 * that child peers are placed in. Update routes caption, menu, border style and active-control
 * changes to the window. ApplyBounds sizes the window from the model's client size plus the menu
 * height, and LayoutClient makes the bar and client area fill it. Closes and person-made resizes
 * and moves come through FormWindow's callbacks and reach the model as Close and SetBounds.
 */
#include "vcl/qt/form_peer.h"

#include <QApplication>
#include <QCloseEvent>

#include "vcl/menus.h"
#include "vcl/qt/menu_peers.h"
#include "vcl/qt/qt_text.h"

namespace vclqt {

class FormWindow : public QWidget {
public:
    std::function<void()> closed;
    std::function<void(bool byPerson)> resized;
    std::function<void()> moved;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The close is ignored here, so only the model's Close, reached through closed, decides
        // whether the window goes.
        e->ignore();
        if (closed) closed();
    }
    void resizeEvent(QResizeEvent* e) override
    {
        // Resizes made by code also lay out the client area; only spontaneous ones count as the
        // person's.
        if (resized) resized(e->spontaneous());
    }
    void moveEvent(QMoveEvent* e) override
    {
        if (moved && e->spontaneous()) moved();
    }
};

namespace {

struct BorderLook {
    TFormBorderStyle style;
    Qt::WindowFlags flags;
    bool sizeable;
};

const BorderLook kBorderLooks[] = {
    {bsNone, Qt::Window | Qt::FramelessWindowHint, false},
    {bsSingle, Qt::Window, false},
    {bsSizeable, Qt::Window, true},
    {bsDialog, Qt::Dialog, false},
    {bsToolWindow, Qt::Tool, false},
    {bsSizeToolWin, Qt::Tool, true},
};

const BorderLook& LookOf(TFormBorderStyle style)
{
    for (const BorderLook& look : kBorderLooks)
        if (look.style == style) return look;
    // A style that is not listed gets the bsSizeable look.
    return kBorderLooks[2];
}

// Positions the window manager chooses rather than the form.
bool PlacedByWindowManager(TPosition p)
{
    return p == poDefault || p == poDefaultPosOnly;
}

}  // namespace

FormPeer::FormPeer(TForm& form)
    : ControlPeer(form, new FormWindow, ClickSource::Mouse),
      form_(form),
      window_(static_cast<FormWindow*>(Widget())),
      client_(new QWidget(window_)),
      menuBar_(new QMenuBar(window_))
{
    menuBar_->hide();
    window_->closed = Guarded([this] { CloseByPerson(); });
    window_->resized = Guarded([this](bool byPerson) {
        LayoutClient();
        if (byPerson) GeometryByPerson();
    });
    window_->moved = Guarded([this] { GeometryByPerson(); });
}

void FormPeer::Update(Prop what)
{
    switch (what) {
    case Prop::Caption: window_->setWindowTitle(ToQString(form_.Caption())); break;
    case Prop::Menu: ApplyMenu(); break;
    case Prop::Style: ApplyBorder(); break;
    case Prop::ActiveControl: ShowFocus(); break;
    default: break;
    }
}

int FormPeer::MenuHeight() const
{
    return menuBar_->isHidden() ? 0 : menuBar_->sizeHint().height();
}

// The window's inside is the model's client area plus the menu bar.
void FormPeer::ApplyBounds()
{
    const QSize size(form_.ClientWidth(), form_.ClientHeight() + MenuHeight());
    // A window whose style is not sizeable gets a fixed size, so the person cannot resize it.
    if (LookOf(form_.BorderStyle()).sizeable) window_->resize(size);
    else window_->setFixedSize(size);
    if (!PlacedByWindowManager(form_.Position())) window_->move(form_.Left(), form_.Top());
    LayoutClient();
}

void FormPeer::LayoutClient()
{
    const int menu = MenuHeight();
    menuBar_->setGeometry(0, 0, window_->width(), menu);
    client_->setGeometry(0, menu, window_->width(), window_->height() - menu);
}

void FormPeer::GeometryByPerson()
{
    const QPoint at = window_->frameGeometry().topLeft();
    // The model's bounds include the frame: an inside of 400x330 with a 30-pixel menu and a model
    // frame of 16 by 39 gives 416 by 339.
    const int width = window_->width() + form_.Width() - form_.ClientWidth();
    const int height = window_->height() - MenuHeight() + form_.Height() - form_.ClientHeight();
    UserAction([&] { form_.SetBounds(at.x(), at.y(), width, height); });
}

void FormPeer::CloseByPerson()
{
    UserAction([this] { form_.Close(); });
}

void FormPeer::ApplyVisible()
{
    if (!form_.Visible()) {
        window_->hide();
        return;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    ShowFocus();
}

void FormPeer::ShowFocus()
{
    // Only a control that already has a peer can take the focus.
    if (TWinControl* active = form_.ActiveControl(); active && PeerOf(*active))
        PeerOf(*active)->Widget()->setFocus(Qt::OtherFocusReason);
}

void FormPeer::ApplyMenu()
{
    TMainMenu* menu = form_.Menu();
    // The menu's peer is made once, on the first menu set, and fills the form's own menu bar.
    if (menu && !menu->Peer()) menu->SetPeer(std::make_unique<MenuPeer>(*menu, menuBar_));
    if (menu) menu->Peer()->Changed(Prop::Menu);
    menuBar_->setVisible(menu != nullptr);
    // Showing or hiding the bar changes MenuHeight, so the window is sized anew.
    ApplyBounds();
}

void FormPeer::ApplyBorder()
{
    const bool shown = window_->isVisible();
    // setWindowFlags hides a shown window, so it is shown again after the new bounds are set.
    window_->setWindowFlags(LookOf(form_.BorderStyle()).flags);
    if (LookOf(form_.BorderStyle()).sizeable) {
        // An earlier fixed style left the minimum and maximum sizes equal; clearing them lets the
        // window be resized.
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    ApplyBounds();
    if (shown) window_->show();
}

void FormPeer::RepaintNow()
{
    // Posted events are delivered before the immediate repaint; afterwards other events are
    // processed, except the person's input.
    QCoreApplication::sendPostedEvents();
    window_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vclqt
