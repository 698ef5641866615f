/*
 * Implements a page control whose pages are the TTabSheet children among its controls, counted in
 * control order while other controls are skipped. Only the active page is visible: SetActivePage
 * shows the new page, hides the old one, and first moves the focus out of a page that is about to
 * be hidden. Layout gives every page the area below the tab row and inside the frame. The status
 * bar only stores its text and reports each change. The User method adds the OnChanging and
 * OnChange events around the ordinary call.
 */
#include "vcl/pages.h"

#include <algorithm>

#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace {

// The tab row and the frame around the pages.
constexpr int kTabHeight = 24;
// With the default 289 x 193 size, ClientRect is (4, 28, 285, 189), so each page gets 281 x 161.
constexpr int kFrame = 4;

}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner)
{
    // Each sheet fills its parent and starts hidden; only SetActivePage makes a sheet visible.
    SetAlign(alClient);
    SetVisible(false);
}

TPageControl* TTabSheet::PageControl() const
{
    // Null when the parent is not a page control; PageIndex then returns -1.
    return dynamic_cast<TPageControl*>(Parent());
}

int TTabSheet::PageIndex() const
{
    TPageControl* pc = PageControl();
    if (!pc) return -1;
    // The index counts sheets only, so it can differ from the sheet's position among all controls.
    for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i) == this) return i;
    return -1;
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
}

int TPageControl::PageCount() const
{
    int n = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (dynamic_cast<TTabSheet*>(Controls(i))) ++n;
    return n;
}

TTabSheet* TPageControl::Pages(int index) const
{
    int n = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i))) {
            if (n == index) return sheet;
            ++n;
        }
    // A negative index is also thrown here, because n never matches it.
    throw EListError(Format("List index out of bounds (%d)", index));
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    // A page that belongs to another parent is ignored; null means no page is active.
    if (page == activePage_ || (page && page->Parent() != this)) return;
    TForm* form = ParentForm();
    // If the form's focused control lies on the page being hidden, the focus moves to the page
    // control itself, or is cleared when it cannot take focus, so that the form never keeps a
    // hidden control active.
    if (form && activePage_ && activePage_->ContainsControl(form->ActiveControl())) {
        if (CanFocus()) SetFocus();
        else form->SetActiveControl(nullptr);
    }
    TTabSheet* old = activePage_;
    activePage_ = page;
    if (page) page->SetVisible(true);
    if (old) old->SetVisible(false);
    Changed(Prop::ActivePage);
}

int TPageControl::ActivePageIndex() const
{
    return activePage_ ? activePage_->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index)
{
    // An out-of-range index deactivates every page instead of throwing.
    SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

// Every page, shown or not, takes the display area, so that a hidden page is laid
// out before it is shown.
void TPageControl::AlignControls()
{
    const TRect r = ClientRect();
    for (int i = 0; i < PageCount(); ++i)
        Pages(i)->SetBounds(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
    // The base alignment runs only after the pages are placed.
    TWinControl::AlignControls();
}

TRect TPageControl::ClientRect() const
{
    return {kFrame, kTabHeight + kFrame, Width() - kFrame, Height() - kFrame};
}

void TPageControl::UserSelectPage(int index)
{
    UserAction([this, index] {
        // Picking the tab that is already active runs neither event. OnChanging runs before the
        // switch and OnChange after it.
        if (index == ActivePageIndex()) return;
        if (OnChanging) OnChanging(this);
        SetActivePageIndex(index);
        if (OnChange) OnChange(this);
    });
}

void TPageControl::Loaded()
{
    TWinControl::Loaded();
    // Runs once all children are read from the stream; if the stream set no ActivePage, the first
    // page becomes active.
    if (!activePage_ && PageCount() > 0) SetActivePage(Pages(0));
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 19);
    SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool v)
{
    simplePanel_ = v;
    // Both setters report the same StatusText change.
    Changed(Prop::StatusText);
}

void TStatusBar::SetSimpleText(const std::string& v)
{
    simpleText_ = v;
    Changed(Prop::StatusText);
}

namespace vcl {

void RegisterPages()
{
    RegisterClass({"TTabSheet", "TWinControl", [](TComponent* o) { return new TTabSheet(o); }, {}});
    // ActivePage is read as a reference to a sheet by name.
    RegisterClass({"TPageControl", "TWinControl", [](TComponent* o) { return new TPageControl(o); },
                   {{"ActivePage", RefProp(&TPageControl::SetActivePage)},
                    {"OnChange", EventProp(&TPageControl::OnChange)},
                    {"OnChanging", EventProp(&TPageControl::OnChanging)}}});
    RegisterClass({"TStatusBar", "TWinControl", [](TComponent* o) { return new TStatusBar(o); },
                   {{"SimplePanel", BoolProp(&TStatusBar::SetSimplePanel)},
                    {"SimpleText", StrProp(&TStatusBar::SetSimpleText)}}});
}

}  // namespace vcl
