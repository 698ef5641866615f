#pragma once
// Buttons, bitmap buttons, check boxes and radio buttons. A check box or radio
// button never changes its own state: the click asks the model, and the widget
// shows the model's Checked.
#include <QAbstractButton>

#include "vcl/qt/control_peer.h"
#include "vcl/stdctrls.h"

namespace vclqt {

class ButtonPeer : public ControlPeer {
public:
    ButtonPeer(TButton& button, QWidget* host);

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }

private:
    TButton& button_;
    QAbstractButton* widget_;
};

class CheckBoxPeer : public ControlPeer {
public:
    CheckBoxPeer(TCheckBox& box, QWidget* host);

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }

private:
    TCheckBox& box_;
    QAbstractButton* widget_;
};

class RadioButtonPeer : public ControlPeer {
public:
    RadioButtonPeer(TRadioButton& button, QWidget* host);

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }

private:
    TRadioButton& button_;
    QAbstractButton* widget_;
};

}  // namespace vclqt
