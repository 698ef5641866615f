#pragma once
// A form is a top-level window: its menu bar above the client area in which the
// model places the controls. A resize or move by the person resizes or moves the
// model form, which realigns and raises OnResize; closing the window is the
// form's Close.
#include <QMenuBar>

#include "vcl/forms.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class FormWindow;

class FormPeer : public ControlPeer {
public:
    explicit FormPeer(TForm& form);
    QWidget* ChildHost() const override { return client_; }
    void RepaintNow() override;

protected:
    void Update(Prop what) override;
    void ApplyBounds() override;
    void ApplyVisible() override;

private:
    void ApplyMenu();
    void ApplyBorder();
    void ShowFocus();
    int MenuHeight() const;
    // Menu bar and client area in the window's present size.
    void LayoutClient();
    void GeometryByPerson();
    void CloseByPerson();

    TForm& form_;
    FormWindow* window_;
    QWidget* client_;
    QMenuBar* menuBar_;
};

}  // namespace vclqt
