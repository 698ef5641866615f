#pragma once
// The rich edit: its lines in a plain text view. The model has no editing by
// the person, so the view only shows and selects.
#include <QPlainTextEdit>

#include "vcl/comctrls.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class RichEditPeer : public ControlPeer {
public:
    RichEditPeer(TRichEdit& edit, QWidget* host);

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

private:
    void ShowLines();
    TRichEdit& edit_;
    QPlainTextEdit* widget_;
};

}  // namespace vclqt
