#pragma once
// Main and pop-up menus: one action per menu item, in the model's order. Choosing
// an item is the item's user click; its check mark stays the model's.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <memory>

#include "vcl/menus.h"
#include "vcl/qt/liveness.h"

namespace vclqt {

class MenuItemPeer : public TPeer {
public:
    explicit MenuItemPeer(TMenuItem& item);
    ~MenuItemPeer() override;
    void Changed(Prop what) override;
    QAction* Action() const { return action_; }

private:
    void ShowChecked();
    TMenuItem& item_;
    Liveness* liveness_;
    QPointer<QAction> action_;
    QPointer<QMenu> submenu_;
};

// The items of a menu, shown in a menu bar or a pop-up menu.
class MenuPeer : public TPeer {
public:
    MenuPeer(TMenu& menu, QWidget* host);
    void Changed(Prop what) override;

private:
    TMenu& menu_;
    QPointer<QWidget> host_;
};

class PopupMenuPeer : public MenuPeer {
public:
    explicit PopupMenuPeer(TPopupMenu& menu);
    ~PopupMenuPeer() override;
    void Changed(Prop what) override;

private:
    PopupMenuPeer(TPopupMenu& menu, QMenu* qmenu);
    QPointer<QMenu> menu_;
};

// Makes the action list of host the actions of parent's items, creating their peers.
void ShowItems(QWidget& host, TMenuItem& parent);

}  // namespace vclqt
