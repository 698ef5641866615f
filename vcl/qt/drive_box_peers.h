#pragma once
// The drive box: the one drive of this system in a combo box.
#include <QComboBox>

#include "vcl/filectrl.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class DriveBoxPeer : public ControlPeer {
public:
    DriveBoxPeer(TDriveComboBox& box, QWidget* host);

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

private:
    TDriveComboBox& box_;
    QComboBox* widget_;
};

}  // namespace vclqt
