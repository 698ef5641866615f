#pragma once
// List boxes and check-list boxes (and the folder and file lists built on them)
// through a virtual list view over the model's items. A click picks an item
// through the model; a click on a check mark turns it in the model.
#include <QAbstractListModel>
#include <QListView>

#include "vcl/listbox.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class ListModel : public QAbstractListModel {
public:
    explicit ListModel(const TCustomListBox& list) : list_(list) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void Reset();
    void ChecksChanged();

private:
    const TCustomListBox& list_;
};

class ListPeer : public ControlPeer {
public:
    ListPeer(TCustomListBox& list, QWidget* host);
    ~ListPeer() override;

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

private:
    void ShowSelection();
    void ShowTopIndex();
    void ItemByPerson(int row, Qt::KeyboardModifiers modifiers, bool onCheckMark);
    void OpenedByPerson(int row);
    void ScrolledByPerson(int top);

    TCustomListBox& list_;
    QListView* view_;
    ListModel model_;
    bool syncing_ = false;
};

}  // namespace vclqt
