#include "vcl/qt/status_bar_peers.h"

#include <QPainter>
#include <QSizeGrip>
#include <qdrawutil.h>

#include "vcl/forms.h"
#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

// Above the panel the bar shows two pixels of its face; the text keeps two pixels
// from the panel's sides.
constexpr int kTopMargin = 2;
constexpr int kTextMargin = 2;

// The corner of a sizeable window gets the grip, when the bar stands on the
// window itself.
bool HasSizeGrip(const TStatusBar& bar)
{
    const auto* form = dynamic_cast<const TForm*>(bar.Parent());
    return form && (form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin);
}

}  // namespace

// The bar itself repaints only where it would write a message, which leaves out
// the start of the panel's text: a new text repaints the whole bar.
StatusBarWidget::StatusBarWidget(QWidget* host) : QStatusBar(host)
{
    QObject::connect(this, &QStatusBar::messageChanged, this, [this] { update(); });
}

QRect StatusBarWidget::PanelRect() const
{
    QRect panel = rect().adjusted(0, kTopMargin, 0, 0);
    if (const QSizeGrip* grip = findChild<QSizeGrip*>(); grip && grip->isVisible()) panel.setRight(grip->x() - 1);
    return panel;
}

void StatusBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect panel = PanelRect();
    qDrawShadePanel(&painter, panel, palette(), true, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(panel.adjusted(kTextMargin, 1, -kTextMargin, -1),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentMessage());
}

StatusBarPeer::StatusBarPeer(TStatusBar& bar, QWidget* host)
    : ControlPeer(bar, new StatusBarWidget(host), ClickSource::Mouse),
      bar_(bar),
      widget_(static_cast<StatusBarWidget*>(Widget()))
{
}

// Without panels of its own, the bar shows text only in its single-text mode.
void StatusBarPeer::Update(Prop what)
{
    if (what != Prop::StatusText) return;
    if (bar_.SimplePanel()) widget_->showMessage(ToQString(bar_.SimpleText()));
    else widget_->clearMessage();
}

void StatusBarPeer::ApplyBounds()
{
    widget_->setSizeGripEnabled(HasSizeGrip(bar_));
    ControlPeer::ApplyBounds();
}

}  // namespace vclqt
