#pragma once
// Labels: a caption in the control's font, transparent or on its colour.
#include <QLabel>

#include "vcl/qt/control_peer.h"
#include "vcl/stdctrls.h"

namespace vclqt {

class LabelPeer : public ControlPeer {
public:
    LabelPeer(TLabel& label, QWidget* host);

protected:
    void Update(Prop what) override;
    bool FillsBackground() const override { return !label_.Transparent(); }

private:
    void ApplyText();
    TLabel& label_;
    QLabel* widget_;
};

// The caption as a label shows it: "&&" is one ampersand and a single '&' only
// marks the next letter.
QString WithoutMnemonics(const QString& caption);

}  // namespace vclqt
