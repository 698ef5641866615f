#pragma once
// The up-down: two arrow buttons whose clicks are the model's button clicks.
#include "vcl/comctrls.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class UpDownPeer : public ControlPeer {
public:
    UpDownPeer(TUpDown& upDown, QWidget* host);

private:
    TUpDown& upDown_;
};

}  // namespace vclqt
