#include "vcl/qt/container_peers.h"

#include <QGroupBox>
#include <qdrawutil.h>

#include "vcl/qt/fonts.h"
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
      widget_(static_cast<PaintedWidget*>(Widget()))
{
    widget_->paint = Guarded([this](QPainter& p) { Paint(p); });
}

void PanelPeer::Update(Prop what)
{
    if (what == Prop::Caption || what == Prop::Style) widget_->update();
}

void PanelPeer::Paint(QPainter& painter)
{
    const QPalette& palette = widget_->palette();
    QRect r = DrawBevel(painter, widget_->rect(), panel_.BevelOuter(), panel_.BevelWidth(), palette);
    const int border = panel_.BorderWidth();
    r = DrawBevel(painter, r.adjusted(border, border, -border, -border), panel_.BevelInner(), panel_.BevelWidth(), palette);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(r, static_cast<int>(CaptionAlignment(panel_.Alignment())),
                     DisplayText(panel_.Font(), panel_.Caption()));
}

GroupBoxPeer::GroupBoxPeer(TGroupBox& box, QWidget* host)
    : ControlPeer(box, new QGroupBox(host), ClickSource::Mouse), box_(box)
{
}

void GroupBoxPeer::Update(Prop what)
{
    if (what == Prop::Caption) static_cast<QGroupBox*>(Widget())->setTitle(ToQString(box_.Caption()));
}

PlainPeer::PlainPeer(TControl& control, QWidget* host) : ControlPeer(control, new QWidget(host), ClickSource::Mouse) {}

}  // namespace vclqt
