#pragma once
// Shapes, drawn from their brush and pen, and images, drawn from the model's
// picture at its own size from the top left.
#include <QImage>

#include "vcl/pictures.h"
#include "vcl/qt/control_peer.h"
#include "vcl/qt/painted_widget.h"

namespace vclqt {

class ShapePeer : public ControlPeer {
public:
    ShapePeer(TShape& shape, QWidget* host);

protected:
    void Update(Prop what) override;
    bool FillsBackground() const override { return false; }

private:
    void Paint(QPainter& painter);
    TShape& shape_;
    PaintedWidget* widget_;
};

class ImagePeer : public ControlPeer {
public:
    ImagePeer(TImage& image, QWidget* host);

protected:
    void Update(Prop what) override;
    bool FillsBackground() const override { return false; }

private:
    TImage& image_;
    PaintedWidget* widget_;
    QImage picture_;
};

// The picture's pixels as an image.
QImage ToQImage(const TGraphic& graphic);

}  // namespace vclqt
