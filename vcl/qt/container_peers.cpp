#include "vcl/qt/container_peers.h"

#include <qdrawutil.h>

#include "vcl/qt/fonts.h"
#include "vcl/qt/label_peers.h"
#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

Qt::Alignment CaptionAlignment(TAlignment a)
{
    switch (a) {
    case taLeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignCenter;
    }
}

// Draws one bevel just inside rect and returns the rect inside it.
QRect DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width, const QPalette& palette)
{
    if (cut == bvNone) return rect;
    if (cut != bvSpace) qDrawShadePanel(&painter, rect, palette, cut == bvLowered, width);
    return rect.adjusted(width, width, -width, -width);
}

}  // namespace

PanelPeer::PanelPeer(TPanel& panel, QWidget* host)
    : ControlPeer(panel, new PaintedWidget(host), ClickSource::Mouse),
      panel_(panel),
      widget_(static_cast<PaintedWidget*>(Widget())),
      client_(new QWidget(widget_))
{
    widget_->paint = Guarded([this](QPainter& p) { Paint(p); });
    Input().Watch(*client_);
}

void PanelPeer::Update(Prop what)
{
    if (what == Prop::Style) PlaceClient();
    if (what == Prop::Caption || what == Prop::Style) widget_->update();
}

void PanelPeer::ApplyBounds()
{
    ControlPeer::ApplyBounds();
    PlaceClient();
}

void PanelPeer::PlaceClient()
{
    const int border = panel_.BorderSize();
    client_->setGeometry(widget_->rect().adjusted(border, border, -border, -border));
}

// The single border is the sunken edge of two pixels Windows draws around a
// client area: shadow and dark shadow above and left, light and face below and
// right.
void PanelPeer::Paint(QPainter& painter)
{
    const QPalette& palette = widget_->palette();
    if (panel_.BorderSize() > 0) qDrawWinPanel(&painter, widget_->rect(), palette, true);
    QRect r = DrawBevel(painter, client_->geometry(), panel_.BevelOuter(), panel_.BevelWidth(), palette);
    const int border = panel_.BorderWidth();
    r = DrawBevel(painter, r.adjusted(border, border, -border, -border), panel_.BevelInner(), panel_.BevelWidth(), palette);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(r, static_cast<int>(CaptionAlignment(panel_.Alignment())),
                     DisplayText(panel_.Font(), panel_.Caption()));
}

GroupBoxPeer::GroupBoxPeer(TGroupBox& box, QWidget* host)
    : ControlPeer(box, new PaintedWidget(host), ClickSource::Mouse),
      box_(box),
      widget_(static_cast<PaintedWidget*>(Widget()))
{
    widget_->paint = Guarded([this](QPainter& p) { Paint(p); });
}

void GroupBoxPeer::Update(Prop what)
{
    if (what == Prop::Caption) widget_->update();
}

// An etched frame whose top line the caption interrupts, on the box's own colour
// so that the controls inside sit on the same face.
void GroupBoxPeer::Paint(QPainter& painter)
{
    const QPalette& palette = widget_->palette();
    const QFontMetrics metrics(widget_->font());
    const QRect frame = widget_->rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette, true, 1);
    const QString caption = WithoutMnemonics(DisplayText(box_.Font(), box_.Caption()));
    if (caption.isEmpty()) return;
    const QRect title(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(title, palette.color(QPalette::Window));
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter, caption);
}

PlainPeer::PlainPeer(TControl& control, QWidget* host) : ControlPeer(control, new QWidget(host), ClickSource::Mouse) {}

}  // namespace vclqt
