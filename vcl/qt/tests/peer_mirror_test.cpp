// The widgets show what the model holds after code changes it.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

#include "qt_form_fixture.h"
#include "vcl/qt/colors.h"
#include "vcl/qt/status_bar_peers.h"

namespace {

using PeerMirrorTest = QtFormTest;

// What the widget paints from the moment this watches it.
class PaintedRegion : public QObject {
public:
    // The object counts only paints delivered after it installs itself as the widget's event
    // filter.
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Each paint's region is added to the union. Returning false lets the widget still paint
        // as usual.
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

TEST_F(PeerMirrorTest, EveryControlSitsWhereTheModelPutsIt)
{
    // Only components that are controls have a widget and a position, so the rest are skipped.
    // SCOPED_TRACE names the control in any failure.
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(form->Components(i));
        if (!c) continue;
        SCOPED_TRACE(c->Name());
        QWidget* w = vclqt::WidgetOf(*c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(c->Left(), c->Top(), c->Width(), c->Height()));
    }
}

TEST_F(PeerMirrorTest, TheWindowHoldsTheClientAreaBelowTheMenuBar)
{
    QWidget* window = vclqt::WidgetOf(*form);
    const int menu = window->findChild<QMenuBar*>()->height();
    // The menu bar sits above the client area, so the window is ClientHeight plus the bar's
    // height. The check is repeated after SetBounds(…, 500, 400) to show the widget follows the
    // model, and the book then spans the new client width.
    EXPECT_EQ(window->size(), QSize(form->ClientWidth(), form->ClientHeight() + menu));
    form->SetBounds(form->Left(), form->Top(), 500, 400);
    EXPECT_EQ(window->size(), QSize(form->ClientWidth(), form->ClientHeight() + menu));
    EXPECT_EQ(WidgetOf<QWidget>(form->book)->width(), form->ClientWidth());
}

TEST_F(PeerMirrorTest, CheckedFollowsTheModelIncludingTheRadioGroup)
{
    form->cbVerbose->SetChecked(true);
    // Only raTwo is set here; raOne turning off in the widget shows the radio group is kept by the
    // model.
    form->raTwo->SetChecked(true);
    EXPECT_TRUE(WidgetOf<QCheckBox>(form->cbVerbose)->isChecked());
    EXPECT_TRUE(WidgetOf<QRadioButton>(form->raTwo)->isChecked());
    EXPECT_FALSE(WidgetOf<QRadioButton>(form->raOne)->isChecked());
}

TEST_F(PeerMirrorTest, TextWrittenByCodeShowsWithTheCaretAtTheStart)
{
    form->edName->SetText("Bob");
    EXPECT_EQ(WidgetOf<QLineEdit>(form->edName)->text(), "Bob");
    // Text set by code leaves the caret at 0, not at the end. Then start 1 with length 2 on "Bob"
    // shows "ob".
    EXPECT_EQ(WidgetOf<QLineEdit>(form->edName)->cursorPosition(), 0);
    form->edName->SetSelStart(1);
    form->edName->SetSelLength(2);
    EXPECT_EQ(WidgetOf<QLineEdit>(form->edName)->selectedText(), "ob");
}

TEST_F(PeerMirrorTest, CaptionsShowWithoutMnemonicMarksOnLabels)
{
    EXPECT_EQ(WidgetOf<QLabel>(form->laName)->text(), "Name");
    // The label's widget text has no & while the button's keeps it, since QPushButton itself reads
    // & as its shortcut mark.
    EXPECT_EQ(WidgetOf<QPushButton>(form->buRun)->text(), "&Run");
    form->buRun->SetCaption("&Stop");
    form->SetCaption("Fixture - a.cfg");
    EXPECT_EQ(WidgetOf<QPushButton>(form->buRun)->text(), "&Stop");
    EXPECT_EQ(vclqt::WidgetOf(*form)->windowTitle(), "Fixture - a.cfg");
}

TEST_F(PeerMirrorTest, EnabledAndColoursFollowTheModel)
{
    form->buRun->SetEnabled(false);
    form->paTop->SetColor(clRed);
    form->edName->Font().SetColor(clNavy);
    EXPECT_FALSE(WidgetOf<QWidget>(form->buRun)->isEnabled());
    // clRed must arrive as (255, 0, 0) in the panel's Window role, and clNavy as (0, 0, 128) in
    // the edit's Text role.
    EXPECT_EQ(WidgetOf<QWidget>(form->paTop)->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(WidgetOf<QWidget>(form->edName)->palette().color(QPalette::Text), QColor(0, 0, 128));
    // Changing the font colour must leave the edit's background at clWindow, converted by the same
    // ToQColor.
    EXPECT_EQ(WidgetOf<QWidget>(form->edName)->palette().color(QPalette::Base), vclqt::ToQColor(clWindow));
}

TEST_F(PeerMirrorTest, OnlyTheActivePageShows)
{
    form->book->SetActivePage(form->taSecond);
    // taSecond is the book's page at index 1. Renaming its caption must rename tab 1.
    EXPECT_EQ(WidgetOf<QTabWidget>(form->book)->currentIndex(), 1);
    EXPECT_TRUE(WidgetOf<QWidget>(form->taSecond)->isVisible());
    EXPECT_FALSE(WidgetOf<QWidget>(form->taFirst)->isVisible());
    form->taSecond->SetCaption("Later");
    EXPECT_EQ(WidgetOf<QTabWidget>(form->book)->tabText(1), "Later");
}

TEST_F(PeerMirrorTest, TheStatusBarShowsItsSimpleTextInSingleTextModeOnly)
{
    form->StatusBar1->SetSimpleText("JAR32 a");
    // The simple text is stored but not shown until SimplePanel is switched on.
    EXPECT_EQ(WidgetOf<QStatusBar>(form->StatusBar1)->currentMessage(), "");
    form->StatusBar1->SetSimplePanel(true);
    EXPECT_EQ(WidgetOf<QStatusBar>(form->StatusBar1)->currentMessage(), "JAR32 a");
}

// Its face above a sunken panel across the bar, which holds the text; the grip of
// the sizeable window fills the corner, and only a bar standing on the window has
// one.
TEST_F(PeerMirrorTest, TheStatusBarIsOneSunkenPanelWithTheWindowsSizeGrip)
{
    form->StatusBar1->SetSimplePanel(true);
    form->StatusBar1->SetSimpleText("JAR32 a");
    auto* bar = dynamic_cast<vclqt::StatusBarWidget*>(vclqt::WidgetOf(*form->StatusBar1));
    ASSERT_NE(bar, nullptr);
    // The grip is held in a QPointer, so if reparenting deletes it, the pointer reads as null
    // instead of dangling.
    const QPointer<QSizeGrip> grip = bar->findChild<QSizeGrip*>();
    ASSERT_FALSE(grip.isNull());
    EXPECT_TRUE(grip->isVisible());
    // The grip's right and bottom edges sit on the bar's last column and row, filling its corner.
    EXPECT_EQ(grip->geometry().right(), bar->width() - 1);
    EXPECT_EQ(grip->geometry().bottom(), bar->height() - 1);
    const QRect panel = bar->PanelRect();
    // The panel leaves the bar's top two rows as its face and ends where the grip begins.
    EXPECT_EQ(panel, QRect(0, 2, grip->x(), bar->height() - 2));

    // Pending layout and paint work must finish before the bar is grabbed, or the picture may be
    // stale.
    QCoreApplication::processEvents();
    const QImage picture = bar->grab().toImage();
    const QPalette& palette = bar->palette();
    const int middle = panel.center().x();
    // Row 0 shows the Window face. The panel's top and left edges are Dark and its bottom edge is
    // Light, which is the sunken look.
    EXPECT_EQ(picture.pixel(middle, 0), palette.color(QPalette::Window).rgb());
    EXPECT_EQ(picture.pixel(middle, panel.top()), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(picture.pixel(middle, panel.bottom()), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(picture.pixel(panel.left(), panel.center().y()), palette.color(QPalette::Dark).rgb());
    int darkest = 255;
    // The darkest grey in the first 40 pixels inside the panel must be below 64, which shows text
    // is drawn from the panel's left edge.
    for (int y = panel.top() + 1; y < panel.bottom(); ++y)
        for (int x = panel.left() + 1; x < panel.left() + 40; ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    EXPECT_LT(darkest, 64);

    // A bar that no longer stands on the window must lose or hide the grip, and its panel then
    // spans the full width.
    form->StatusBar1->SetParent(form->paTop);
    EXPECT_TRUE(grip.isNull() || !grip->isVisible());
    EXPECT_EQ(bar->PanelRect(), QRect(0, 2, bar->width(), bar->height() - 2));
}

// The text starts at the panel's left edge; a new text paints it from there.
TEST_F(PeerMirrorTest, ANewStatusTextRepaintsTheWholePanel)
{
    form->StatusBar1->SetSimplePanel(true);
    auto* bar = dynamic_cast<vclqt::StatusBarWidget*>(vclqt::WidgetOf(*form->StatusBar1));
    ASSERT_NE(bar, nullptr);
    // Earlier paints are flushed before the watcher starts, so only paints caused by the new text
    // are counted.
    QCoreApplication::processEvents();
    PaintedRegion painted(*bar);
    form->StatusBar1->SetSimpleText("JAR32.EXE l");
    QCoreApplication::processEvents();
    // Any part of PanelRect left unpainted fails the check, and the message reports where the
    // painted region starts.
    EXPECT_TRUE((QRegion(bar->PanelRect()) - painted.region).isEmpty())
        << "painted from x " << painted.region.boundingRect().x();
}

TEST_F(PeerMirrorTest, MenuItemsFollowTheModel)
{
    QMenuBar* bar = vclqt::WidgetOf(*form)->findChild<QMenuBar*>();
    // The bar holds one menu, File, with three items, the second being a separator.
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    const QList<QAction*> items = bar->actions()[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    form->Open1->SetEnabled(false);
    form->Open1->SetChecked(true);
    // Open1 is the first item, so its action must show the model's disabled and checked state.
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(items[0]->isChecked());
}

TEST_F(PeerMirrorTest, PasswordEditsHideTheirText)
{
    EXPECT_EQ(WidgetOf<QLineEdit>(form->edSecret)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(WidgetOf<QLineEdit>(form->edName)->echoMode(), QLineEdit::Normal);
}

TEST_F(PeerMirrorTest, TheShortHintIsTheTooltip)
{
    EXPECT_EQ(WidgetOf<QWidget>(form->edName)->toolTip(), "Your name");
}

TEST_F(PeerMirrorTest, ASymbolFontLabelShowsGreekLetters)
{
    // The label's widget must carry the Greek characters, not the characters as the model stores
    // them.
    EXPECT_EQ(WidgetOf<QLabel>(form->laLogo)->text(), QString::fromUtf8("Νϖ"));
}

TEST_F(PeerMirrorTest, AControlMadeAfterShowingGetsItsWidget)
{
    // The control is created while the form is already showing, so its widget must appear as
    // SetParent, SetBounds and SetCaption arrive.
    auto* extra = new TCheckBox(form.get());
    extra->SetName("cbExtra");
    extra->SetParent(form->taFirst);
    extra->SetBounds(10, 150, 90, 17);
    extra->SetCaption("Extra");
    ASSERT_NE(WidgetOf<QCheckBox>(extra), nullptr);
    EXPECT_EQ(WidgetOf<QCheckBox>(extra)->parentWidget(), vclqt::WidgetOf(*form->taFirst));
    EXPECT_EQ(WidgetOf<QCheckBox>(extra)->geometry(), QRect(10, 150, 90, 17));
    EXPECT_EQ(WidgetOf<QCheckBox>(extra)->text(), "Extra");
}

TEST_F(PeerMirrorTest, AControlMovedToAnotherParentTakesItsWidgetAlong)
{
    // After the move, the widget's parent, its geometry and its visibility must all follow the
    // model's new parent.
    form->cbVerbose->SetParent(form->grChoice);
    form->cbVerbose->SetBounds(8, 70, 97, 17);
    QWidget* box = vclqt::WidgetOf(*form->cbVerbose);
    EXPECT_EQ(box->parentWidget(), vclqt::WidgetOf(*form->grChoice));
    EXPECT_EQ(box->geometry(), QRect(8, 70, 97, 17));
    EXPECT_TRUE(box->isVisible());
}

// A panel with a single border, as the file grid's header stands in one: the
// header fills the client area inside the border and is clipped by it.
TEST_F(PeerMirrorTest, ABorderedPanelHoldsItsChildrenInsideTheSunkenEdge)
{
    // A 300-wide header sits in a 200-by-24 panel at (10, 150). The two-pixel border puts the
    // header's origin at (2, 2) and leaves a clip area of 196 by 20.
    THeaderControl* header = HeaderInBorderedPanel(form->taFirst, 10, 150, 200, 300);
    QWidget* outer = vclqt::WidgetOf(*header->Parent());
    QWidget* inner = vclqt::WidgetOf(*header);
    EXPECT_EQ(inner->mapTo(outer, QPoint(0, 0)), QPoint(2, 2));
    EXPECT_EQ(inner->parentWidget()->geometry(), QRect(2, 2, 196, 20));
    header->SetLeft(-50);
    // With Left at -50, the header's point (50, 0) now sits at the border's inner corner, so the
    // part beyond the border is clipped.
    EXPECT_EQ(inner->mapTo(outer, QPoint(50, 0)), QPoint(2, 2));

    QCoreApplication::processEvents();
    const QImage picture = outer->grab().toImage();
    const QPalette& palette = outer->palette();
    // The border reads Dark on row 0, Shadow on row 1, Light on the bottom row 23 and the right
    // column 199, and Dark on the left column.
    EXPECT_EQ(picture.pixel(100, 0), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(picture.pixel(100, 1), palette.color(QPalette::Shadow).rgb());
    EXPECT_EQ(picture.pixel(100, 23), palette.color(QPalette::Light).rgb());
    EXPECT_EQ(picture.pixel(0, 12), palette.color(QPalette::Dark).rgb());
    EXPECT_EQ(picture.pixel(199, 12), palette.color(QPalette::Light).rgb());
}

}  // namespace
