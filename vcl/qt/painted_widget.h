#pragma once
// A widget whose look the peer paints from the model (panel bevels, shapes).
#include <QPainter>
#include <QWidget>
#include <functional>

namespace vclqt {

class PaintedWidget : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (paint) paint(painter);
    }
};

}  // namespace vclqt
