#pragma once
// The page control with its tab sheets, and the status bar.
#include <string>

#include "vcl/controls.h"

class TPageControl;

// A page; only the active page of its page control is visible.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* owner);
    std::string ClassName() const override { return "TTabSheet"; }
    TPageControl* PageControl() const;
    int PageIndex() const;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* owner);
    std::string ClassName() const override { return "TPageControl"; }

    int PageCount() const;
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return activePage_; }
    // Shows the page; the focus leaves a page that is hidden. Runs no OnChange: that
    // belongs to a change the person makes.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    TRect ClientRect() const override;

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

    // The person picks a tab.
    void UserSelectPage(int index);

protected:
    void Loaded() override;
    void AlignControls() override;

private:
    friend class TTabSheet;
    TTabSheet* activePage_ = nullptr;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);
    std::string ClassName() const override { return "TStatusBar"; }
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool v);
    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::string& v);

private:
    bool simplePanel_ = false;
    std::string simpleText_;
};

namespace vcl {
void RegisterPages();
}
