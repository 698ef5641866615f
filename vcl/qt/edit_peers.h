#pragma once
// Edits: the model does the editing and keeps the caret and selection; the line
// edit shows them, and a selection made with the mouse goes back to the model.
#include <QLineEdit>

#include "vcl/qt/control_peer.h"
#include "vcl/stdctrls.h"

namespace vclqt {

class EditPeer : public ControlPeer {
public:
    EditPeer(TEdit& edit, QWidget* host);

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

private:
    void ApplyText();
    void ApplySelection();
    void SelectionByPerson();

    TEdit& edit_;
    QLineEdit* widget_;
    bool syncing_ = false;
};

}  // namespace vclqt
