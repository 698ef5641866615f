#pragma once
// Containers: panels with their bevels and caption, group boxes, and the plain
// widget that shows any other control by its geometry and colour.
#include "vcl/extctrls.h"
#include "vcl/qt/control_peer.h"
#include "vcl/qt/painted_widget.h"
#include "vcl/stdctrls.h"

namespace vclqt {

// A panel's children stand in its client area, inside its single border, which
// clips them.
class PanelPeer : public ControlPeer {
public:
    PanelPeer(TPanel& panel, QWidget* host);
    QWidget* ChildHost() const override { return client_; }

protected:
    void Update(Prop what) override;
    void ApplyBounds() override;

private:
    void PlaceClient();
    void Paint(QPainter& painter);
    TPanel& panel_;
    PaintedWidget* widget_;
    QWidget* client_;
};

class GroupBoxPeer : public ControlPeer {
public:
    GroupBoxPeer(TGroupBox& box, QWidget* host);

protected:
    void Update(Prop what) override;

private:
    void Paint(QPainter& painter);
    TGroupBox& box_;
    PaintedWidget* widget_;
};

// A control of a class without a peer of its own.
class PlainPeer : public ControlPeer {
public:
    PlainPeer(TControl& control, QWidget* host);
};

}  // namespace vclqt
