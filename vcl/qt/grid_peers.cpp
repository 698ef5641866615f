#include "vcl/qt/grid_peers.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "vcl/qt/qt_text.h"
#include "vcl/qt/scroll_bars.h"

namespace vclqt {

namespace {

// The person's clicks and cursor keys pick a cell through the model; the view
// then shows the cell the model made current.
class GridView : public QTableView {
public:
    using QTableView::QTableView;
    std::function<void(const QModelIndex&)> pick;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        const QModelIndex index = indexAt(e->position().toPoint());
        if (e->button() == Qt::LeftButton && index.isValid() && pick) pick(index);
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    // Only a key of the person moves the cursor; the view also moves it itself
    // when it takes the focus.
    void keyPressEvent(QKeyEvent* e) override
    {
        keying_ = true;
        QTableView::keyPressEvent(e);
        keying_ = false;
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex target = QTableView::moveCursor(action, modifiers);
        if (keying_ && target.isValid() && target != currentIndex() && pick) pick(target);
        return currentIndex();
    }

    // Whole columns and rows from the first one shown, as the model's grid shows
    // them, also at the end of the scroll range, where the view itself would
    // align the last column with the right edge and cut the first one shown.
    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        AlignToFirstShown();
    }
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        AlignToFirstShown();
    }

private:
    void AlignToFirstShown()
    {
        const bool columns = AlignHeader(*horizontalHeader(), *horizontalScrollBar());
        const bool rows = AlignHeader(*verticalHeader(), *verticalScrollBar());
        if (columns || rows) viewport()->update();
    }
    static bool AlignHeader(QHeaderView& header, const QScrollBar& bar)
    {
        if (header.count() == 0) return false;
        const int wanted = header.sectionPosition(header.logicalIndex(std::min(bar.value(), header.count() - 1)));
        if (header.offset() == wanted) return false;
        header.setOffset(wanted);
        return true;
    }

    bool keying_ = false;
};

bool Has(const TStringGrid& grid, TGridOption option)
{
    return grid.Options().count(option) != 0;
}

// A column takes its width and the vertical grid line after it, a row its height
// and the line below it, as a Windows string grid draws them; the view draws its
// lines inside its sections, so a section is the cell and its line.
int ColumnLine(const TStringGrid& grid)
{
    return Has(grid, goVertLine) ? 1 : 0;
}

int RowLine(const TStringGrid& grid)
{
    return Has(grid, goHorzLine) ? 1 : 0;
}

}  // namespace

// ---- GridModel ----

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.RowCount() - grid_.FixedRows();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.ColCount() - grid_.FixedCols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return ToQString(grid_.Cells(index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows()));
}

// The texts of every fixed row above a column (of every fixed column before a
// row), one line each.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    const bool columns = orientation == Qt::Horizontal;
    const int fixed = columns ? grid_.FixedRows() : grid_.FixedCols();
    QStringList lines;
    for (int i = 0; i < fixed; ++i)
        lines << ToQString(columns ? grid_.Cells(section + grid_.FixedCols(), i) : grid_.Cells(i, section + grid_.FixedRows()));
    return lines.join('\n');
}

void GridModel::Reshape()
{
    beginResetModel();
    endResetModel();
}

void GridModel::TextsChanged()
{
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

// ---- GridPeer ----

GridPeer::GridPeer(TStringGrid& grid, QWidget* host)
    : ControlPeer(grid, new GridView(host), ClickSource::Widget),
      grid_(grid),
      view_(static_cast<QTableView*>(Widget())),
      model_(grid)
{
    Input().Watch(*view_->viewport());
    // The grid's single border is the Windows sunken edge of two pixels, so
    // that its cells start where the form puts them: level with a header control
    // that stands inside a bordered panel above the grid.
    view_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    view_->setModel(&model_);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->verticalHeader()->setHighlightSections(false);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    static_cast<GridView*>(view_)->pick = Guarded([this](const QModelIndex& i) { CellByPerson(i); });
    QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, &Input(),
                     Guarded([this](int) { ViewScrolled(); }));
    QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, &Input(),
                     Guarded([this](int) { ViewScrolled(); }));
    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionResized, &Input(),
                     Guarded([this](int section, int, int width) { ColumnSizedByPerson(section, width); }));
}

// What Qt reports while the view takes the model's state is no person's doing.
// The model dies with the peer; the view may live on until Qt deletes it. Letting
// go of the model scrolls the view back to its start, which is no person's doing
// either, and the grid is already destroyed down to its component by now.
GridPeer::~GridPeer()
{
    syncing_ = true;
    if (Widget()) view_->setModel(nullptr);
}

void GridPeer::Update(Prop what)
{
    const bool wasSyncing = syncing_;
    syncing_ = true;
    bool viewScrolled = false;
    switch (what) {
    case Prop::GridSize:
        model_.Reshape();
        ApplyStyle();
        ApplyColWidths();
        ShowCurrentCell();
        ShowTopLeft();
        break;
    case Prop::Cells: model_.TextsChanged(); break;
    case Prop::ColWidths: ApplyColWidths(); break;
    case Prop::GridSelection: viewScrolled = ShowCurrentCell(); break;
    case Prop::TopLeft: ShowTopLeft(); break;
    case Prop::Style:
        ApplyStyle();
        ApplyColWidths();
        break;
    default: break;
    }
    syncing_ = wasSyncing;
    // The view scrolled to bring the new current cell into sight (End, an arrow key
    // past the edge, a click on a cell cut by the edge, a row made current by
    // code): the grid's first row and column follow, and with them whatever
    // OnTopLeftChanged keeps in step, such as a header control above the grid.
    if (viewScrolled && !syncing_) ViewScrolled();
}

void GridPeer::ApplyStyle()
{
    view_->horizontalHeader()->setVisible(grid_.FixedRows() > 0);
    view_->verticalHeader()->setVisible(grid_.FixedCols() > 0);
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight() + RowLine(grid_));
    view_->horizontalHeader()->setSectionResizeMode(Has(grid_, goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    view_->setSelectionBehavior(Has(grid_, goRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    view_->setShowGrid(Has(grid_, goHorzLine) || Has(grid_, goVertLine));
    ApplyScrollBars(*view_, grid_.ScrollBars());
}

void GridPeer::ApplyColWidths()
{
    for (int c = grid_.FixedCols(); c < grid_.ColCount(); ++c)
        view_->horizontalHeader()->resizeSection(c - grid_.FixedCols(), grid_.ColWidths(c) + ColumnLine(grid_));
    if (grid_.FixedCols() > 0) view_->verticalHeader()->setFixedWidth(grid_.ColWidths(0) + ColumnLine(grid_));
}

bool GridPeer::ShowCurrentCell()
{
    const QPoint before = ScrollPosition();
    const QModelIndex current = model_.index(grid_.Row() - grid_.FixedRows(), grid_.Col() - grid_.FixedCols());
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (Has(grid_, goRowSelect)) flags |= QItemSelectionModel::Rows;
    view_->selectionModel()->setCurrentIndex(current, flags);
    return ScrollPosition() != before;
}

QPoint GridPeer::ScrollPosition() const
{
    return {view_->horizontalScrollBar()->value(), view_->verticalScrollBar()->value()};
}

// With scrolling by whole items, a scroll bar's value is the first row or column
// shown after the fixed ones.
void GridPeer::ShowTopLeft()
{
    view_->verticalScrollBar()->setValue(grid_.TopRow() - grid_.FixedRows());
    view_->horizontalScrollBar()->setValue(grid_.LeftCol() - grid_.FixedCols());
}

void GridPeer::CellByPerson(const QModelIndex& index)
{
    grid_.UserSelectCell(index.column() + grid_.FixedCols(), index.row() + grid_.FixedRows());
}

// Scrolled by the person (bar, wheel) or to show the current cell.
void GridPeer::ViewScrolled()
{
    if (syncing_) return;
    const QPoint shown = ScrollPosition();
    grid_.UserScroll(shown.x() + grid_.FixedCols(), shown.y() + grid_.FixedRows());
}

void GridPeer::ColumnSizedByPerson(int section, int width)
{
    if (!syncing_) grid_.SetColWidths(section + grid_.FixedCols(), width - ColumnLine(grid_));
}

}  // namespace vclqt
