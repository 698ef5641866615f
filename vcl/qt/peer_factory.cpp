/*
 * Makes and attaches the Qt peers of a form and its controls. Realise tries kMakers in order and
 * the first maker whose cast fits creates the peer, which is stored on the control and then synced
 * from the model. RealiseForm builds the form's peer and its pop-up menus' peers, then chains
 * keyboard focus through every nested windowed control by TabOrder. RealiseChildren makes peers
 * for a container's new children, moves existing widgets under a changed parent, and raises
 * windowed controls above graphic ones.
 */
#include "vcl/qt/peer_factory.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "vcl/qt/button_peers.h"
#include "vcl/qt/container_peers.h"
#include "vcl/qt/datetime_peers.h"
#include "vcl/qt/drive_box_peers.h"
#include "vcl/qt/edit_peers.h"
#include "vcl/qt/form_peer.h"
#include "vcl/qt/grid_peers.h"
#include "vcl/qt/header_peers.h"
#include "vcl/qt/label_peers.h"
#include "vcl/qt/list_peers.h"
#include "vcl/qt/menu_peers.h"
#include "vcl/qt/page_peers.h"
#include "vcl/qt/picture_peers.h"
#include "vcl/qt/richedit_peers.h"
#include "vcl/qt/splitter_peers.h"
#include "vcl/qt/status_bar_peers.h"
#include "vcl/qt/updown_peers.h"

namespace vclqt {

namespace {

using PeerMaker = std::unique_ptr<ControlPeer> (*)(TControl&, QWidget* host);

template <class Model, class Peer>
std::unique_ptr<ControlPeer> Make(TControl& control, QWidget* host)
{
    // A control not of type Model gives a null peer, so the next maker is tried.
    auto* model = dynamic_cast<Model*>(&control);
    return model ? std::make_unique<Peer>(*model, host) : nullptr;
}

// Most derived classes first: the first maker that fits makes the peer.
const PeerMaker kMakers[] = {
    &Make<TLabel, LabelPeer>,
    &Make<TEdit, EditPeer>,
    &Make<TButton, ButtonPeer>,
    &Make<TCheckBox, CheckBoxPeer>,
    &Make<TRadioButton, RadioButtonPeer>,
    &Make<TGroupBox, GroupBoxPeer>,
    &Make<TPanel, PanelPeer>,
    &Make<TPageControl, PageControlPeer>,
    &Make<TTabSheet, TabSheetPeer>,
    &Make<TStatusBar, StatusBarPeer>,
    &Make<TStringGrid, GridPeer>,
    &Make<TCustomListBox, ListPeer>,
    &Make<THeaderControl, HeaderPeer>,
    &Make<TUpDown, UpDownPeer>,
    &Make<TRichEdit, RichEditPeer>,
    &Make<TDateTimePicker, DateTimePeer>,
    &Make<TDriveComboBox, DriveBoxPeer>,
    &Make<TShape, ShapePeer>,
    &Make<TImage, ImagePeer>,
    &Make<TSplitter, SplitterPeer>,
    &Make<TControl, PlainPeer>,
};

void Realise(TControl& control, QWidget* host)
{
    // The last maker, for TControl, fits every control, so every control that reaches the end of
    // the table gets a plain peer.
    for (PeerMaker make : kMakers) {
        std::unique_ptr<ControlPeer> peer = make(control, host);
        if (!peer) continue;
        // made keeps the peer usable after it is moved onto the control, which happens before
        // SyncAll runs.
        ControlPeer* made = peer.get();
        control.SetPeer(std::move(peer));
        made->SyncAll();
        return;
    }
}

// A control that changed its parent takes its widget along.
void Rehome(ControlPeer& peer, QWidget* host)
{
    peer.Widget()->setParent(host);
    // SyncAll copies the model's state again under the new parent.
    peer.SyncAll();
}

std::vector<TWinControl*> InTabOrder(const TWinControl& container)
{
    std::vector<TWinControl*> list;
    for (int i = 0; i < container.ControlCount(); ++i)
        if (auto* w = dynamic_cast<TWinControl*>(container.Controls(i))) list.push_back(w);
    // Controls come out by ascending TabOrder; graphic controls are left out, as only windowed
    // ones are listed.
    std::sort(list.begin(), list.end(), [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return list;
}

// Depth first, with previous carrying the last focusable widget across levels: an edit with
// TabOrder 0 and a panel with TabOrder 1 holding a button give the edit, the panel if it takes
// focus, then the button.
void ChainTabOrder(const TWinControl& container, QWidget*& previous)
{
    for (TWinControl* w : InTabOrder(container)) {
        QWidget* widget = WidgetOf(*w);
        // A widget that takes no focus is skipped, but its children are still chained.
        if (widget && widget->focusPolicy() != Qt::NoFocus) {
            if (previous) QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        ChainTabOrder(*w, previous);
    }
}

void RealisePopupMenus(const TForm& form)
{
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* popup = dynamic_cast<TPopupMenu*>(form.Components(i));
        // Popups that already have a peer are skipped, so showing a form again does not remake
        // them.
        if (!popup || popup->Peer()) continue;
        popup->SetPeer(std::make_unique<PopupMenuPeer>(*popup));
        popup->Peer()->Changed(Prop::Menu);
    }
}

}  // namespace

void RealiseChildren(TWinControl& container)
{
    ControlPeer* peer = PeerOf(container);
    // A container without a peer has no widget to host its children.
    if (!peer) return;
    QWidget* host = peer->ChildHost();
    for (int i = 0; i < container.ControlCount(); ++i) {
        TControl* c = container.Controls(i);
        if (!c->Peer()) Realise(*c, host);
        else if (ControlPeer* moved = PeerOf(*c); moved && moved->Widget()->parentWidget() != host) Rehome(*moved, host);
    }
    // Windowed controls stand above the graphic ones of the same parent.
    for (int i = 0; i < container.ControlCount(); ++i)
        if (dynamic_cast<TWinControl*>(container.Controls(i))) WidgetOf(*container.Controls(i))->raise();
}

void RealiseForm(TForm& form)
{
    auto peer = std::make_unique<FormPeer>(form);
    FormPeer* made = peer.get();
    form.SetPeer(std::move(peer));
    RealisePopupMenus(form);
    made->SyncAll();
    // The chain starts empty, so the form's first focusable widget heads it.
    QWidget* previous = nullptr;
    ChainTabOrder(form, previous);
}

QWidget* WidgetOf(const TComponent& component)
{
    ControlPeer* peer = PeerOf(component);
    // A component without a control peer gives null.
    return peer ? peer->Widget() : nullptr;
}

}  // namespace vclqt
