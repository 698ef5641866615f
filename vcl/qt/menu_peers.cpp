/*
 * Mirrors the model's menus as Qt actions: each menu item gets a MenuItemPeer holding a QAction,
 * plus a QMenu when it has children, and ShowItems makes a host widget's actions those of a
 * parent's items, creating missing peers. A MenuPeer refreshes its menu bar or pop-up host from
 * the root item on Prop::Menu. The peers release their Qt objects through deleteLater.
 */
#include "vcl/qt/menu_peers.h"

#include <QCursor>

#include "vcl/qt/qt_text.h"

namespace vclqt {

void ShowItems(QWidget& host, TMenuItem& parent)
{
    QList<QAction*> actions;
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Peer()) {
            item->SetPeer(std::make_unique<MenuItemPeer>(*item));
            item->Peer()->Changed(Prop::Menu);
        }
        actions.append(static_cast<MenuItemPeer*>(item->Peer())->Action());
    }
    // The same actions in the same order leave the host untouched, so repeated menu changes do not
    // rebuild it.
    if (host.actions() == actions) return;
    for (QAction* a : host.actions()) host.removeAction(a);
    host.addActions(actions);
}

MenuItemPeer::MenuItemPeer(TMenuItem& item) : item_(item), liveness_(new Liveness), action_(new QAction)
{
    // Qt toggles a checkable action itself when it is triggered, so after the click reaches the
    // model ShowChecked puts the mark back to the model's value; each handler checks liveness_ on
    // its own, so if the click freed the item the second does nothing.
    QObject::connect(action_, &QAction::triggered, liveness_, liveness_->Guard([this](bool) { item_.UserClick(); }));
    QObject::connect(action_, &QAction::triggered, liveness_, liveness_->Guard([this](bool) { ShowChecked(); }));
}

MenuItemPeer::~MenuItemPeer()
{
    liveness_->Retire();
    if (submenu_) submenu_->deleteLater();
    if (action_) action_->deleteLater();
}

void MenuItemPeer::Changed(Prop what)
{
    if (what != Prop::Menu || !action_) return;
    // A caption of "-" makes the item a separator.
    action_->setSeparator(item_.Caption() == "-");
    action_->setText(ToQString(item_.Caption()));
    // Only checked or radio items are checkable, so other items show no check box.
    action_->setCheckable(item_.Checked() || item_.RadioItem());
    ShowChecked();
    action_->setEnabled(item_.Enabled());
    action_->setVisible(item_.Visible());
    QFont font = action_->font();
    font.setBold(item_.Default());
    action_->setFont(font);
    // An item without children gets no submenu.
    if (item_.Count() == 0) return;
    if (!submenu_) {
        submenu_ = new QMenu;
        action_->setMenu(submenu_);
    }
    // The submenu is filled the same way, which recurses through nested items.
    ShowItems(*submenu_, item_);
}

void MenuItemPeer::ShowChecked()
{
    action_->setChecked(item_.Checked());
}

MenuPeer::MenuPeer(TMenu& menu, QWidget* host) : menu_(menu), host_(host) {}

void MenuPeer::Changed(Prop what)
{
    // host_ is a QPointer, so a host Qt has already deleted is skipped.
    if (what == Prop::Menu && host_) ShowItems(*host_, *menu_.Items());
}

PopupMenuPeer::PopupMenuPeer(TPopupMenu& menu) : PopupMenuPeer(menu, new QMenu) {}

PopupMenuPeer::PopupMenuPeer(TPopupMenu& menu, QMenu* qmenu) : MenuPeer(menu, qmenu), menu_(qmenu) {}

PopupMenuPeer::~PopupMenuPeer()
{
    if (menu_) menu_->deleteLater();
}

// The model pops the menu up after its OnPopup handler has run.
void PopupMenuPeer::Changed(Prop what)
{
    MenuPeer::Changed(what);
    // A change of visibility pops the menu up at the mouse pointer.
    if (what == Prop::Visible && menu_) menu_->popup(QCursor::pos());
}

}  // namespace vclqt
