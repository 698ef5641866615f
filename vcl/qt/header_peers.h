#pragma once
// The header control: its sections as the sections of a header view. A click or
// a drag of a section's edge is the model's section click or resize.
#include <QAbstractTableModel>
#include <QHeaderView>

#include "vcl/comctrls.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class SectionModel : public QAbstractTableModel {
public:
    explicit SectionModel(const THeaderControl& header) : header_(header) {}
    int rowCount(const QModelIndex& = {}) const override { return 0; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Reset();

private:
    const THeaderControl& header_;
};

class HeaderPeer : public ControlPeer {
public:
    HeaderPeer(THeaderControl& header, QWidget* host);
    ~HeaderPeer() override;

protected:
    void Update(Prop what) override;

private:
    void ResizedByPerson(int section, int width);

    THeaderControl& header_;
    QHeaderView* view_;
    SectionModel model_;
    bool syncing_ = false;
};

}  // namespace vclqt
