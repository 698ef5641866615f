/*
 * Turns mouse drags on a plain widget into the splitter model's moves. SplitterWidget forwards a
 * press, every move and the left-button release to guarded callbacks, in global coordinates. Press
 * records the starting point. Drag then sends UserMove the distance travelled along the splitter's
 * axis since the last point it used.
 */
#include "vcl/qt/splitter_peers.h"

#include <QMouseEvent>
#include <functional>

namespace vclqt {

namespace {

class SplitterWidget : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(const QPoint&)> pressed;
    std::function<void(const QPoint&, bool released)> dragged;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && pressed) pressed(e->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (dragged) dragged(e->globalPosition().toPoint(), false);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && dragged) dragged(e->globalPosition().toPoint(), true);
    }
};

}  // namespace

SplitterPeer::SplitterPeer(TSplitter& splitter, QWidget* host)
    : ControlPeer(splitter, new SplitterWidget(host), ClickSource::Mouse), splitter_(splitter)
{
    auto* widget = static_cast<SplitterWidget*>(Widget());
    widget->pressed = Guarded([this](const QPoint& at) { Press(at); });
    widget->dragged = Guarded([this](const QPoint& at, bool released) { Drag(at, released); });
}

bool SplitterPeer::Horizontal() const
{
    return splitter_.Align() == alLeft || splitter_.Align() == alRight;
}

void SplitterPeer::Press(const QPoint& global)
{
    dragging_ = true;
    last_ = global;
}

void SplitterPeer::Drag(const QPoint& global, bool released)
{
    // Without rsUpdate, moves during the drag are skipped and last_ stays at the press point. The
    // release then sends the whole distance as one move.
    if (!dragging_ || (!released && splitter_.ResizeStyle() != rsUpdate)) return;
    dragging_ = !released;
    const QPoint travelled = global - last_;
    last_ = global;
    // A splitter aligned left or right moves along x; one with any other alignment moves along y.
    const int delta = Horizontal() ? travelled.x() : travelled.y();
    if (delta != 0) splitter_.UserMove(delta);
}

}  // namespace vclqt
