#pragma once
// The string grid through a virtual view: the table model reads the grid's cells
// when Qt paints them, so a grid of a hundred thousand rows has no item or widget
// per cell. The fixed rows and columns are the view's headers.
#include <QAbstractTableModel>
#include <QTableView>

#include "vcl/grids.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(const TStringGrid& grid) : grid_(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The grid's size or fixed cells changed / only its texts did.
    void Reshape();
    void TextsChanged();

private:
    const TStringGrid& grid_;
};

class GridPeer : public ControlPeer {
public:
    GridPeer(TStringGrid& grid, QWidget* host);
    ~GridPeer() override;

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

private:
    void ApplyStyle();
    void ApplyColWidths();
    // True when the view scrolled to show the cell.
    bool ShowCurrentCell();
    // The scroll bars' values: the first column and row shown after the fixed ones.
    QPoint ScrollPosition() const;
    void ShowTopLeft();
    void CellByPerson(const QModelIndex& index);
    void ViewScrolled();
    void ColumnSizedByPerson(int section, int width);

    TStringGrid& grid_;
    QTableView* view_;
    GridModel model_;
    bool syncing_ = false;
};

}  // namespace vclqt
