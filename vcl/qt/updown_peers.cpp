/*
 * Builds the Qt side of the up-down: a widget with an up arrow and a down arrow stacked on top of
 * each other, both auto-repeating, resized to split the control's height. The peer hands that
 * widget to ControlPeer. It connects each arrow's clicked signal, wrapped by Guarded, to the
 * model's UserClickButton: btNext for the up arrow and btPrev for the down arrow.
 */
#include "vcl/qt/updown_peers.h"

#include <QToolButton>
#include <functional>

namespace vclqt {

namespace {

// The up arrow above the down arrow, each half of the control's height.
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
    {
        up_->setArrowType(Qt::UpArrow);
        down_->setArrowType(Qt::DownArrow);
        // While an arrow is held, clicked fires again at each repeat, so the model gets one button
        // click per repeat.
        up_->setAutoRepeat(true);
        down_->setAutoRepeat(true);
    }
    QToolButton* Up() const { return up_; }
    QToolButton* Down() const { return down_; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // With an odd height the down arrow takes the extra pixel. For example, 21 gives an up
        // arrow 10 high at 0 and a down arrow 11 high at 10.
        const int half = height() / 2;
        up_->setGeometry(0, 0, width(), half);
        down_->setGeometry(0, half, width(), height() - half);
    }

private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace

UpDownPeer::UpDownPeer(TUpDown& upDown, QWidget* host)
    : ControlPeer(upDown, new UpDownWidget(host), ClickSource::Widget), upDown_(upDown)
{
    auto* widget = static_cast<UpDownWidget*>(Widget());
    QObject::connect(widget->Up(), &QToolButton::clicked, &Input(), Guarded([this](bool) { upDown_.UserClickButton(btNext); }));
    QObject::connect(widget->Down(), &QToolButton::clicked, &Input(), Guarded([this](bool) { upDown_.UserClickButton(btPrev); }));
}

}  // namespace vclqt
