#include "vcl/qt/control_peer.h"

#include <QAbstractButton>
#include <QContextMenuEvent>

#include "vcl/menus.h"
#include "vcl/qt/colors.h"
#include "vcl/qt/cursors.h"
#include "vcl/qt/fonts.h"
#include "vcl/qt/keys.h"
#include "vcl/qt/peer_factory.h"
#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

const Prop kEveryProp[] = {
    Prop::Bounds,    Prop::Caption,      Prop::Visible,      Prop::Enabled,     Prop::Color,
    Prop::Font,      Prop::Hint,         Prop::Checked,      Prop::ReadOnly,    Prop::Selection,
    Prop::Items,     Prop::ItemIndex,    Prop::ItemChecked,  Prop::ItemSelected, Prop::Cells,
    Prop::GridSize,  Prop::ColWidths,    Prop::TopLeft,      Prop::GridSelection, Prop::Sections,
    Prop::Position,  Prop::DateTime,     Prop::Lines,        Prop::ActivePage,  Prop::StatusText,
    Prop::Picture,   Prop::Shape,        Prop::Directory,    Prop::Menu,        Prop::Cursor,
    Prop::Style,     Prop::ActiveControl,
};

// A hint shows when the control, or the first ancestor it takes the setting from,
// says so; only the part before '|' is the tooltip.
bool ShowsHint(const TControl& control)
{
    const TControl* c = &control;
    while (c->ParentShowHint() && c->Parent()) c = c->Parent();
    return c->ShowHint();
}

std::string ShortHint(const std::string& hint)
{
    return hint.substr(0, hint.find('|'));
}

// Marks the widgets whose input goes to a control.
constexpr char kWatched[] = "vclWatched";

// A mouse event that the widget of a child control left unhandled travels on to
// the parent's widget; it was not meant for the parent's control.
bool PassedOnByChild(const QWidget& source, const QPoint& at)
{
    for (const QWidget* w = source.childAt(at); w && w != &source; w = w->parentWidget())
        if (w->property(kWatched).toBool()) return true;
    return false;
}

// A key is the control's when its widget has the focus, or when the widget is a
// window with nothing inside it focused: the keys sent to the window then come to
// the window itself. A key that a child's widget leaves travels on to the
// parents, where it is no key of theirs.
bool KeysSentTo(const QWidget& w)
{
    return w.hasFocus() || (w.isWindow() && !w.focusWidget());
}

bool IsTab(const QKeyEvent& e)
{
    return e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab;
}

bool IsMouseButtonEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

}  // namespace

// ---- ControlInput ----

ControlInput::ControlInput(TControl& control, QWidget& widget, ClickSource clicks, bool ownsKeys)
    : control_(&control), widget_(&widget), clicks_(clicks), ownsKeys_(ownsKeys)
{
    Watch(widget);
}

void ControlInput::Watch(QWidget& part)
{
    part.setProperty(kWatched, true);
    part.installEventFilter(this);
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event)
{
    auto* source = qobject_cast<QWidget*>(watched);
    if (!Control() || !source || !widget_) return false;
    if (IsMouseButtonEvent(event->type()) &&
        PassedOnByChild(*source, static_cast<QMouseEvent*>(event)->position().toPoint()))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: return MousePress(*source, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease: return MouseRelease(*source, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonDblClick: return MouseDouble(*source, static_cast<QMouseEvent&>(*event));
    case QEvent::KeyPress: return KeysSentTo(*source) && KeyPress(static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease: return KeysSentTo(*source) && KeyRelease(static_cast<QKeyEvent&>(*event));
    case QEvent::ContextMenu: return ContextMenu(*event);
    case QEvent::FocusIn: FocusIn(); return false;
    default: return false;
    }
}

QPoint ControlInput::ModelPoint(QWidget& source, QMouseEvent& e) const
{
    const QPoint p = e.position().toPoint();
    return &source == widget_ ? p : source.mapTo(widget_, p);
}

bool ControlInput::MousePress(QWidget& source, QMouseEvent& e)
{
    afterDouble_ = false;
    const QPoint p = ModelPoint(source, e);
    control_->UserMouseDown(ToMouseButton(e.button()), ToShiftState(e.modifiers(), e.buttons()), p.x(), p.y());
    return false;
}

bool ControlInput::MouseRelease(QWidget& source, QMouseEvent& e)
{
    const QPoint p = ModelPoint(source, e);
    const bool click = clicks_ == ClickSource::Mouse && e.button() == Qt::LeftButton && !afterDouble_ &&
                       widget_->rect().contains(p);
    afterDouble_ = false;
    if (click) {
        control_->UserClick();
        if (!Control()) return true;
    }
    control_->UserMouseUp(ToMouseButton(e.button()), ToShiftState(e.modifiers(), e.buttons()), p.x(), p.y());
    return false;
}

// The second press of a double click is the double click. A button does not take
// it as another click.
bool ControlInput::MouseDouble(QWidget& source, QMouseEvent& e)
{
    const QPoint p = ModelPoint(source, e);
    afterDouble_ = true;
    if (e.button() == Qt::LeftButton) {
        control_->UserDblClick();
        if (!Control()) return true;
    }
    TShiftState shift = ToShiftState(e.modifiers(), e.buttons());
    shift.insert(ssDouble);
    control_->UserMouseDown(ToMouseButton(e.button()), shift, p.x(), p.y());
    auto* button = qobject_cast<QAbstractButton*>(&source);
    if (button) button->setDown(false);
    return button != nullptr;
}

// Key down and key press go to the model at the press, again at each repeat
// while the key is held; key up at the release. Keys of a control that does its
// own editing stop there; Tab still moves the focus.
bool ControlInput::KeyPress(QKeyEvent& e)
{
    auto* w = dynamic_cast<TWinControl*>(control_);
    if (!w) return false;
    const std::string text = CharacterOf(e);
    if (text.size() > 1) w->UserType(text);
    else w->UserKeyDown(ToVirtualKey(e.key(), text), text.empty() ? '\0' : text[0], ToShiftState(e.modifiers()));
    return ownsKeys_ && !IsTab(e);
}

// A held key repeats with releases of its own in between, which are no release
// of the key. A text of several characters was typed whole at the press.
bool ControlInput::KeyRelease(QKeyEvent& e)
{
    auto* w = dynamic_cast<TWinControl*>(control_);
    if (!w) return false;
    const std::string text = CharacterOf(e);
    if (!e.isAutoRepeat() && text.size() <= 1) w->UserKeyUp(ToVirtualKey(e.key(), text), ToShiftState(e.modifiers()));
    return ownsKeys_ && !IsTab(e);
}

// The control's pop-up menu, or its parent's: never a built-in menu of Qt.
bool ControlInput::ContextMenu(QEvent& e)
{
    TPopupMenu* popup = control_->PopupMenu();
    if (popup && popup->AutoPopup()) {
        popup->UserPopup(control_);
        e.accept();
    } else {
        e.ignore();
    }
    return true;
}

void ControlInput::FocusIn()
{
    if (auto* w = dynamic_cast<TWinControl*>(control_); w && !w->Focused()) w->UserFocus();
}

// ---- ControlPeer ----

ControlPeer::ControlPeer(TControl& control, QWidget* widget, ClickSource clicks, bool ownsKeys)
    : control_(control), widget_(widget), input_(new ControlInput(control, *widget, clicks, ownsKeys))
{
    widget_->setObjectName(ToQString(control.Name()));
}

ControlPeer::~ControlPeer()
{
    input_->Retire();
    if (!widget_) return;
    widget_->hide();
    widget_->deleteLater();
}

void ControlPeer::SyncAll()
{
    auto* w = dynamic_cast<TWinControl*>(&control_);
    const bool focusable = w && TakesFocus();
    widget_->setFocusPolicy(!focusable ? Qt::NoFocus : w->TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    for (Prop p : kEveryProp) Changed(p);
}

void ControlPeer::Changed(Prop what)
{
    if (!widget_) return;
    switch (what) {
    case Prop::Bounds: ApplyBounds(); break;
    case Prop::Visible: ApplyVisible(); break;
    case Prop::Enabled: widget_->setEnabled(control_.Enabled()); break;
    case Prop::Color: ApplyColor(); break;
    case Prop::Font: ApplyFont(); break;
    case Prop::Hint: ApplyHint(); break;
    case Prop::Cursor: ApplyCursor(); break;
    case Prop::Items:
        if (auto* w = dynamic_cast<TWinControl*>(&control_)) RealiseChildren(*w);
        break;
    default: break;
    }
    Update(what);
}

void ControlPeer::ApplyBounds()
{
    widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void ControlPeer::ApplyVisible()
{
    widget_->setVisible(control_.Visible());
}

void ControlPeer::ApplyColor()
{
    QPalette palette = widget_->palette();
    palette.setColor(BackgroundRole(), ToQColor(control_.Color()));
    widget_->setPalette(palette);
    widget_->setBackgroundRole(BackgroundRole());
    widget_->setAutoFillBackground(FillsBackground());
}

// The font colour is the text colour of an enabled control only: disabled, the
// text takes the application's grey of disabled text.
void ControlPeer::ApplyFont()
{
    widget_->setFont(ToQFont(control_.Font()));
    const QColor color = ToQColor(control_.Font().Color());
    QPalette palette = widget_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, color);
    widget_->setPalette(palette);
}

void ControlPeer::ApplyHint()
{
    widget_->setToolTip(ShowsHint(control_) ? ToQString(ShortHint(control_.Hint())) : QString());
}

void ControlPeer::ApplyCursor()
{
    if (control_.Cursor() == crDefault) widget_->unsetCursor();
    else widget_->setCursor(ToQtCursor(control_.Cursor()));
}

ControlPeer* PeerOf(const TComponent& component)
{
    return dynamic_cast<ControlPeer*>(component.Peer());
}

}  // namespace vclqt
