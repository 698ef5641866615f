#pragma once
// The page control with its tab row and its tab sheets. The sheets are the
// model's controls placed by its geometry; the tab row only picks.
#include <QTabWidget>
#include <vector>

#include "vcl/pages.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class PageControlPeer : public ControlPeer {
public:
    PageControlPeer(TPageControl& pages, QWidget* host);
    // Tab captions and the active tab from the model.
    void RefreshTabs();

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }

private:
    void TabByPerson(int index);
    void ShowActiveTab();

    TPageControl& pages_;
    QTabWidget* widget_;
    bool syncing_ = false;
};

class TabSheetPeer : public ControlPeer {
public:
    TabSheetPeer(TTabSheet& sheet, QWidget* host);

protected:
    void Update(Prop what) override;

private:
    TTabSheet& sheet_;
};

}  // namespace vclqt
