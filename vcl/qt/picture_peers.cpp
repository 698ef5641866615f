/*
 * Turns the model's shapes and images into painted Qt widgets. Each peer gets a PaintedWidget
 * through ControlPeer and installs a guarded paint callback on it. Update reacts only to its own
 * property: Prop::Shape for shapes, Prop::Picture for images. ShapePeer reads pen, brush and shape
 * kind from the model on every paint. ImagePeer converts the model's graphic to a QImage once per
 * Picture change and keeps it in picture_, so each paint only copies that image.
 */
#include "vcl/qt/picture_peers.h"

#include <algorithm>

#include "vcl/qt/colors.h"

namespace vclqt {

namespace {

struct BrushPattern {
    TBrushStyle style;
    Qt::BrushStyle qtStyle;
};

// ToQtBrushStyle looks styles up here; any style not listed falls back to a solid fill.
const BrushPattern kBrushPatterns[] = {
    {bsSolid, Qt::SolidPattern},      {bsClear, Qt::NoBrush},          {bsHorizontal, Qt::HorPattern},
    {bsVertical, Qt::VerPattern},     {bsFDiagonal, Qt::FDiagPattern}, {bsBDiagonal, Qt::BDiagPattern},
    {bsCross, Qt::CrossPattern},      {bsDiagCross, Qt::DiagCrossPattern},
};

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style)
{
    for (const BrushPattern& p : kBrushPatterns)
        if (p.style == style) return p.qtStyle;
    return Qt::SolidPattern;
}

bool IsSquare(TShapeType t)
{
    // These kinds keep equal sides, so Paint fits them into a centred square. A circle counts
    // here, which makes it an ellipse drawn in that square.
    return t == stSquare || t == stRoundSquare || t == stCircle;
}

}  // namespace

QImage ToQImage(const TGraphic& graphic)
{
    // The image is copied pixel by pixel through ToQColor. A graphic with no width or height
    // leaves both loops empty.
    QImage image(graphic.Width(), graphic.Height(), QImage::Format_RGB32);
    for (int y = 0; y < graphic.Height(); ++y)
        for (int x = 0; x < graphic.Width(); ++x) image.setPixelColor(x, y, ToQColor(graphic.Pixel(x, y)));
    return image;
}

ShapePeer::ShapePeer(TShape& shape, QWidget* host)
    : ControlPeer(shape, new PaintedWidget(host), ClickSource::Mouse),
      shape_(shape),
      widget_(static_cast<PaintedWidget*>(Widget()))
{
    widget_->paint = Guarded([this](QPainter& p) { Paint(p); });
}

void ShapePeer::Update(Prop what)
{
    if (what == Prop::Shape) widget_->update();
}

// The pen lies inside the control's rectangle; square kinds take the smaller side,
// centred.
void ShapePeer::Paint(QPainter& painter)
{
    const int pen = std::max(1, shape_.Pen().Width());
    // Qt centres a stroke on the outline, so insetting by half the pen keeps it inside the widget.
    // With a 4-pixel pen, every side moves in by 2.
    QRectF r = QRectF(widget_->rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    if (IsSquare(shape_.Shape())) {
        const double side = std::min(r.width(), r.height());
        // A 100×60 rectangle becomes a 60×60 square with the same centre.
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // Antialiasing is on for every kind except the two that are drawn as plain axis-aligned
    // rectangles.
    painter.setRenderHint(QPainter::Antialiasing, shape_.Shape() != stRectangle && shape_.Shape() != stSquare);
    painter.setPen(QPen(ToQColor(shape_.Pen().Color()), pen));
    painter.setBrush(QBrush(ToQColor(shape_.Brush().Color()), ToQtBrushStyle(shape_.Brush().Style())));
    switch (shape_.Shape()) {
    case stEllipse:
    case stCircle: painter.drawEllipse(r); break;
    case stRoundRect:
    case stRoundSquare: {
        // The corner radius is a quarter of the shorter side, so an 80×40 rectangle gets a radius
        // of 10.
        const double radius = std::min(r.width(), r.height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    // stRectangle, stSquare and any kind not named above are drawn as plain rectangles.
    default: painter.drawRect(r); break;
    }
}

ImagePeer::ImagePeer(TImage& image, QWidget* host)
    : ControlPeer(image, new PaintedWidget(host), ClickSource::Mouse),
      image_(image),
      widget_(static_cast<PaintedWidget*>(Widget()))
{
    widget_->paint = Guarded([this](QPainter& p) { p.drawImage(0, 0, picture_); });
}

void ImagePeer::Update(Prop what)
{
    if (what != Prop::Picture) return;
    const TGraphic* graphic = image_.Picture().Graphic();
    // A missing or empty graphic leaves a null image, which the paint callback draws as nothing.
    picture_ = graphic && !graphic->Empty() ? ToQImage(*graphic) : QImage();
    widget_->update();
}

}  // namespace vclqt
