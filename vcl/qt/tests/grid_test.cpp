// The string grid through its virtual view: cells, picking, keys, scrolling.
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include "qt_form_fixture.h"
#include "vcl/grids.h"

namespace {

class GridTest : public QtFormTest {
protected:
    void SetUp() override
    {
        QtFormTest::SetUp();
        form->book->SetActivePage(form->taThird);
        view = WidgetOf<QTableView>(form->sgFile);
        ASSERT_NE(view, nullptr);
    }

    QString Shown(int row, int col) const { return view->model()->index(row, col).data().toString(); }

    QTableView* view = nullptr;
};

using Log = std::vector<std::string>;

// A column of the grid takes its width and the grid line after it; the view's
// section is both.
constexpr int kGridLine = 1;

TEST_F(GridTest, TheViewReadsTheCellsWithTheFixedRowAsHeader)
{
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->columnCount(), 2);
    EXPECT_EQ(Shown(1, 0), "b.txt");
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "Size");
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    EXPECT_EQ(view->horizontalHeader()->sectionSize(0), form->sgFile->ColWidths(0) + kGridLine);
}

TEST_F(GridTest, ChangesByCodeReachTheView)
{
    form->sgFile->ExchangeRows(1, 3);
    form->sgFile->SetRowCount(6);
    form->sgFile->SetCells(1, 5, "60");
    form->sgFile->SetColWidths(0, 150);
    EXPECT_EQ(Shown(0, 0), "c.txt");
    EXPECT_EQ(Shown(2, 0), "a.txt");
    EXPECT_EQ(Shown(4, 1), "60");
    EXPECT_EQ(view->horizontalHeader()->sectionSize(0), 150 + kGridLine);
}

TEST_F(GridTest, AClickPicksTheCellThroughTheModel)
{
    const QRect cell = view->visualRect(view->model()->index(1, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form->log, (Log{"click sgFile row 2 b.txt"}));
    EXPECT_EQ(form->sgFile->Col(), 1);
    EXPECT_EQ(view->currentIndex().row(), 1);
    EXPECT_TRUE(view->selectionModel()->isRowSelected(1, {}));
}

TEST_F(GridTest, CursorKeysMoveTheModelsCurrentCell)
{
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(form->sgFile->Row(), 2);
    EXPECT_EQ(view->currentIndex().row(), 1);
}

TEST_F(GridTest, ScrollingIsTheModelsTopRowBothWays)
{
    form->sgFile->SetRowCount(200);
    view->verticalScrollBar()->setValue(30);
    EXPECT_EQ(form->sgFile->TopRow(), 31);
    form->sgFile->SetTopRow(51);
    EXPECT_EQ(view->verticalScrollBar()->value(), 50);
}

// The file header above a grid is placed by whole columns from the model's left
// column; the grid must show that column at its left edge.
TEST_F(GridTest, ScrolledToTheEndTheLeftColumnStillStartsAtTheLeftEdge)
{
    form->sgFile->SetColCount(8);
    for (int col = 0; col < 8; ++col) form->sgFile->SetColWidths(col, 90);
    QCoreApplication::processEvents();
    QScrollBar* bar = view->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const int left = form->sgFile->LeftCol();
    EXPECT_EQ(left, bar->maximum());
    EXPECT_EQ(view->columnViewportPosition(left), 0);
    EXPECT_EQ(view->horizontalHeader()->sectionViewportPosition(left), 0);
    EXPECT_EQ(view->columnAt(0), left);
}

TEST_F(GridTest, ScrolledToTheEndTheTopRowStillStartsAtTheTopEdge)
{
    form->sgFile->SetRowCount(40);
    QCoreApplication::processEvents();
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->sgFile->TopRow(), bar->maximum() + 1);
    EXPECT_EQ(view->rowViewportPosition(bar->maximum()), 0);
}

// The view goes back to its first row when the grid's peer lets go of the model;
// that is nobody's scroll, and the grid is already half gone by then.
TEST_F(GridTest, DestroyingAScrolledGridReportsNoScroll)
{
    form->sgFile->SetRowCount(200);
    view->verticalScrollBar()->setValue(30);
    int scrolls = 0;
    form->sgFile->OnTopLeftChanged = [&scrolls](TObject*) { ++scrolls; };
    form.reset();
    EXPECT_EQ(scrolls, 0);
}

TEST_F(GridTest, DraggingAColumnEdgeSetsTheColumnsWidth)
{
    view->horizontalHeader()->resizeSection(1, 77 + kGridLine);
    EXPECT_EQ(form->sgFile->ColWidths(1), 77);
}

// The file grid's arrangement: a header control of sections one pixel wider
// than the columns, in a panel with a single border, above a grid at the same
// left edge. Each section stands over its column, edge on edge.
TEST_F(GridTest, AHeaderInABorderedPanelStandsOverTheGridsColumns)
{
    THeaderControl* header = HeaderInBorderedPanel(form->taThird, 0, 130, 300, 400);
    auto* grid = new TStringGrid(form.get());
    grid->SetParent(form->taThird);
    grid->SetBounds(0, 157, 300, 60);
    grid->SetFixedRows(0);
    grid->SetFixedCols(0);
    grid->SetColCount(4);
    for (int col = 0; col < 4; ++col) {
        header->Sections().Add()->SetWidth(91);
        grid->SetColWidths(col, 90);
    }
    QCoreApplication::processEvents();
    QWidget* sheet = vclqt::WidgetOf(*form->taThird);
    auto* sections = WidgetOf<QHeaderView>(header);
    auto* columns = WidgetOf<QTableView>(grid);
    ASSERT_NE(sections, nullptr);
    ASSERT_NE(columns, nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const int sectionLeft = sections->viewport()->mapTo(sheet, QPoint(sections->sectionViewportPosition(i), 0)).x();
        const int columnLeft = columns->viewport()->mapTo(sheet, QPoint(columns->columnViewportPosition(i), 0)).x();
        EXPECT_EQ(sectionLeft, columnLeft);
        EXPECT_EQ(sections->sectionSize(i), columns->columnWidth(i));
    }
}

// Whatever scrolls the view, the model's first row and column are the ones it
// shows, in a grid with a fixed row too: its header is the view's own.
TEST_F(GridTest, EndScrollsTheModelsLeftColumnWithTheViewAndItsHeader)
{
    form->sgFile->SetColCount(8);
    for (int col = 0; col < 8; ++col) form->sgFile->SetColWidths(col, 90);
    QCoreApplication::processEvents();
    const QRect cell = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(view, Qt::Key_End);
    QCoreApplication::processEvents();
    const int left = view->columnAt(0);
    ASSERT_GT(left, 0);
    EXPECT_EQ(form->sgFile->LeftCol(), left);
    EXPECT_EQ(view->columnViewportPosition(left), 0);
    EXPECT_EQ(view->horizontalHeader()->sectionViewportPosition(left), 0);
}

// The file grid's arrangement, kept in step as a program keeps it: the header
// control above the grid moves left by the widths of the sections before the
// grid's left column whenever that column changes; a click on a section is the
// sort by that column.
class HeaderOverGridTest : public GridTest {
protected:
    static constexpr int kColumns = 7;
    static constexpr int kSectionWidth = 91;

    void SetUp() override
    {
        GridTest::SetUp();
        header = HeaderInBorderedPanel(form->taThird, 0, 130, 300, kColumns * kSectionWidth);
        grid = new TStringGrid(form.get());
        grid->SetParent(form->taThird);
        grid->SetBounds(0, 157, 300, 80);
        grid->SetFixedRows(0);
        grid->SetFixedCols(0);
        grid->SetColCount(kColumns);
        grid->SetRowCount(20);
        grid->SetOptions({goVertLine, goHorzLine, goRowSelect});
        for (int col = 0; col < kColumns; ++col) {
            header->Sections().Add()->SetWidth(kSectionWidth);
            grid->SetColWidths(col, kSectionWidth - kGridLine);
        }
        grid->OnTopLeftChanged = [this](TObject*) { header->SetLeft(-kSectionWidth * grid->LeftCol()); };
        header->OnSectionClick = [this](THeaderControl*, THeaderSection* section) { sorted.push_back(section->Index()); };
        QCoreApplication::processEvents();
        sheet = vclqt::WidgetOf(*form->taThird);
        sections = WidgetOf<QHeaderView>(header);
        columns = WidgetOf<QTableView>(grid);
        ASSERT_NE(sections, nullptr);
        ASSERT_NE(columns, nullptr);
    }

    // A click on the grid's first row, which gives it the focus.
    void ClickFirstRow()
    {
        const QRect cell = columns->visualRect(columns->model()->index(0, columns->columnAt(0)));
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Each column shown stands under its own section, the header's offset is the
    // view's, and a click on the header over the middle of the first column shown
    // sorts that column.
    void ExpectHeaderOverColumns()
    {
        QCoreApplication::processEvents();
        const int first = columns->columnAt(0);
        ASSERT_GE(first, 0);
        EXPECT_EQ(grid->LeftCol(), first);
        EXPECT_EQ(-header->Left(), columns->horizontalHeader()->offset());
        for (int col = first; col < kColumns && columns->columnViewportPosition(col) < columns->viewport()->width(); ++col)
            EXPECT_EQ(SheetX(*sections->viewport(), sections->sectionViewportPosition(col)),
                      SheetX(*columns->viewport(), columns->columnViewportPosition(col)))
                << "column " << col;
        const int middle = SheetX(*columns->viewport(), columns->columnViewportPosition(first) + kSectionWidth / 2);
        sorted.clear();
        QTest::mouseClick(sections->viewport(), Qt::LeftButton, {},
                          QPoint(sections->viewport()->mapFrom(sheet, QPoint(middle, 0)).x(), 10));
        EXPECT_EQ(sorted, std::vector<int>{first});
    }

    int SheetX(const QWidget& widget, int x) const { return widget.mapTo(sheet, QPoint(x, 0)).x(); }

    THeaderControl* header = nullptr;
    TStringGrid* grid = nullptr;
    QWidget* sheet = nullptr;
    QHeaderView* sections = nullptr;
    QTableView* columns = nullptr;
    std::vector<int> sorted;
};

TEST_F(HeaderOverGridTest, KeysThatMoveTheCurrentCellOffTheScreenMoveTheHeaderWithTheColumns)
{
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
    } cases[] = {
        {"End", {Qt::Key_End}},
        {"End then Home", {Qt::Key_End, Qt::Key_Home}},
        {"Right arrows", std::vector<Qt::Key>(kColumns - 1, Qt::Key_Right)},
        {"End then left arrows", {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}},
        {"Down arrows past the bottom", {Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickFirstRow();
        for (const Qt::Key key : c.keys) QTest::keyClick(columns, key);
        ExpectHeaderOverColumns();
        QTest::keyClick(columns, Qt::Key_Home);
    }
}

TEST_F(HeaderOverGridTest, TheWheelAndTheBarMoveTheHeaderWithTheColumns)
{
    QWheelEvent wheel(QPointF(20, 20), columns->viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(-240, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(columns->viewport(), &wheel);
    ASSERT_GT(columns->horizontalScrollBar()->value(), 0);
    ExpectHeaderOverColumns();
    columns->horizontalScrollBar()->setValue(columns->horizontalScrollBar()->maximum());
    ExpectHeaderOverColumns();
}

TEST_F(HeaderOverGridTest, AColumnMadeCurrentByCodeOffTheScreenMovesTheHeader)
{
    grid->SetCol(kColumns - 1);
    ExpectHeaderOverColumns();
    EXPECT_GT(grid->LeftCol(), 0);
}

}  // namespace
