#pragma once
// The status bar as Windows draws it: one sunken panel across the bar,
// holding the single text in single-text mode, and a size grip in the corner of a
// window the person may size.
#include <QStatusBar>

#include "vcl/pages.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class StatusBarWidget : public QStatusBar {
public:
    explicit StatusBarWidget(QWidget* host);
    // The panel: the bar below its top margin, less the size grip.
    QRect PanelRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
};

class StatusBarPeer : public ControlPeer {
public:
    StatusBarPeer(TStatusBar& bar, QWidget* host);

protected:
    void Update(Prop what) override;
    void ApplyBounds() override;

private:
    TStatusBar& bar_;
    StatusBarWidget* widget_;
};

}  // namespace vclqt
