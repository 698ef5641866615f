// Shapes, images, splitters and folder lists.
#include <QDir>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "qt_form_fixture.h"

namespace {

class PiecesTest : public QtFormTest {
protected:
    void SetUp() override
    {
        QtFormTest::SetUp();
        // taFourth holds the pieces under test. Showing it first makes their widgets visible for
        // grabbing and for mouse input.
        form->book->SetActivePage(form->taFourth);
    }

    // The widget as it renders now, taken as an image so single pixels can be checked.
    QImage Picture(const TControl* c) const { return vclqt::WidgetOf(*c)->grab().toImage(); }
};

TEST_F(PiecesTest, AShapeIsDrawnWithItsBrushAndPen)
{
    const QImage shot = Picture(form->shLogo);
    // The middle shows the brush colour (128, 128, 0), and the left edge at mid-height shows the
    // pen colour (255, 255, 0).
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(128, 128, 0));
    EXPECT_EQ(shot.pixelColor(0, shot.height() / 2), QColor(255, 255, 0));
    // Changing only the brush must repaint the middle red.
    form->shLogo->Brush().SetColor(clRed);
    const QImage changed = Picture(form->shLogo);
    EXPECT_EQ(changed.pixelColor(changed.width() / 2, changed.height() / 2), QColor(255, 0, 0));
}

TEST_F(PiecesTest, AnImageShowsThePicturesPixels)
{
    TBitmap* bitmap = form->imPicture->Picture().Bitmap();
    bitmap->SetSize(20, 10);
    bitmap->SetPixel(3, 4, clBlue);
    const QImage shot = Picture(form->imPicture);
    // On the 20-by-10 bitmap, only (3, 4) was set blue; (5, 5) was never set and reads white.
    EXPECT_EQ(shot.pixelColor(3, 4), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 255, 255));
}

TEST_F(PiecesTest, DraggingTheSplitterSizesTheControlBesideIt)
{
    QWidget* bar = vclqt::WidgetOf(*form->spSide);
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(1, 50));
    // This drags the bar 30 pixels to the right. The width must already change during the move,
    // before the button is released.
    QTest::mouseMove(bar, QPoint(31, 50));
    EXPECT_EQ(form->paSide->Width(), 130);
    // The release happens back at x 1, yet the width stays 130, so the release does not undo the
    // drag.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(1, 50));
    EXPECT_EQ(form->paSide->Width(), 130);
    EXPECT_EQ(vclqt::WidgetOf(*form->paSide)->width(), 130);
    // The splitter bar ends up at the panel's new right edge.
    EXPECT_EQ(bar->x(), 130);
}

TEST_F(PiecesTest, ADoubleClickOnAFolderOpensIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("inner"));
    // The canonical path resolves links in the temporary folder's path, so it can be compared with
    // the string Directory returns.
    const std::string top = QDir(folder.path()).canonicalPath().toStdString();
    form->dlFolders->SetDirectory(top);
    auto* list = qobject_cast<QListView*>(vclqt::WidgetOf(*form->dlFolders));
    const int last = list->model()->rowCount() - 1;
    ASSERT_EQ(list->model()->index(last, 0).data().toString(), "inner");
    const QPoint at = list->visualRect(list->model()->index(last, 0)).center();
    // A click comes before the double click, as a real double click delivers one; the directory
    // must then become top plus "/inner".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form->dlFolders->Directory(), top + "/inner");
}

// The leftmost pixel of a row that is not the list's background, and the picture
// found there.
struct RowLook {
    // The left edge stays -1 when the row holds nothing but background.
    int left = -1;
    QImage picture;
};

// Columns are scanned left to right and each column top to bottom. At the first pixel that differs
// from the background, a 16-pixel-wide strip of the row's height is copied. If none is found, the
// default with -1 is returned.
RowLook LookOfRow(const QImage& shot, const QRect& row, const QColor& background)
{
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (shot.pixelColor(x, y) != background) return {x, shot.copy(x, row.top(), 16, row.height())};
    return {};
}

TEST_F(PiecesTest, TheFolderListIndentsEachLevelWithOpenFoldersAlongThePathAndClosedOnesBelow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("outer/inner"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("outer/other"));
    const std::string outer = QDir(folder.path()).canonicalPath().toStdString() + "/outer";
    form->dlFolders->SetDirectory(outer);
    form->dlFolders->SetTopIndex(0);
    auto* list = qobject_cast<QListView*>(vclqt::WidgetOf(*form->dlFolders));
    list->resize(300, 400);
    QCoreApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    const QColor background = list->viewport()->palette().color(QPalette::Base);
    const int open = form->dlFolders->OpenCount();
    // The rows are the open folders along the path (OpenCount) followed by the two subfolders,
    // inner and other.
    ASSERT_EQ(list->model()->rowCount(), open + 2);
    std::vector<RowLook> rows;
    for (int row = 0; row < open + 2; ++row)
        rows.push_back(LookOfRow(shot, list->visualRect(list->model()->index(row, 0)), background));
    // Each open folder is indented further than the one above it.
    for (int row = 1; row < open; ++row) {
        SCOPED_TRACE(row);
        EXPECT_GT(rows[row].left, rows[row - 1].left);
    }
    EXPECT_GT(rows[open].left, rows[open - 1].left);
    // The first subfolder is indented past the last open folder, and both subfolders share one
    // indent.
    EXPECT_EQ(rows[open + 1].left, rows[open].left);
    // The open rows share one picture and the subfolders share another, and the two pictures
    // differ. rows[1] exists because the path has at least two open levels.
    EXPECT_EQ(rows[1].picture, rows[0].picture);
    EXPECT_EQ(rows[open + 1].picture, rows[open].picture);
    EXPECT_NE(rows[open].picture, rows[0].picture);
}

}  // namespace
