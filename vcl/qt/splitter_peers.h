#pragma once
// The splitter: a drag by the person moves it by the pixels the mouse travelled,
// as the model's move; with rsUpdate the model follows during the drag, otherwise
// at the release.
#include "vcl/extctrls.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class SplitterPeer : public ControlPeer {
public:
    SplitterPeer(TSplitter& splitter, QWidget* host);

private:
    void Press(const QPoint& global);
    void Drag(const QPoint& global, bool released);
    bool Horizontal() const;

    TSplitter& splitter_;
    bool dragging_ = false;
    QPoint last_;
};

}  // namespace vclqt
