/*
 * Implements the control tree. Each control keeps its bounds, visibility, enabled state, colour,
 * font and text, and reports changes through Changed. A windowed control holds child and tab
 * lists, lays out its aligned children, and passes its font and colour down to children that
 * inherit them. Setting a parent inserts the control into the parent's lists and pulls the
 * inherited font and colour. Bounds, alignment and visibility changes ask the parent to realign,
 * except while loading. A person's clicks, mouse and key actions enter through the User methods,
 * which check that the control and its containers are enabled and then run the handler inside
 * UserAction.
 */
#include "vcl/controls.h"

#include <algorithm>
#include <cctype>

#include "vcl/forms.h"

// Letters map to their upper-case code, so 'a' and 'A' both give 'A'. Digits and space keep their
// own code, a few control and punctuation characters map to named keys, and any other character
// falls back to its unsigned byte value.
Word KeyCodeOfChar(char c)
{
    // Going through unsigned char keeps bytes above 127 non-negative, which std::isalpha and
    // std::toupper require.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return static_cast<Word>(std::toupper(u));
    if (std::isdigit(u) || c == ' ') return u;
    switch (c) {
    case '\b': return VK_BACK;
    case '\t': return VK_TAB;
    // Both '\r' and '\n' give the Return key, so typing a newline acts like pressing Enter.
    case '\r': case '\n': return VK_RETURN;
    case ',': return VK_OEM_COMMA;
    case '-': return VK_OEM_MINUS;
    case '.': return VK_OEM_PERIOD;
    default: return u;
    }
}

// An exception of any type stops here after HandleException has run, so the caller cannot tell
// whether f finished.
void UserAction(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
        Application->HandleException();
    }
}

// ---- TControl ----

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    // Any change to the control's own font runs FontChanged, which also ends font inheritance
    // unless ParentFontChanged is doing the assigning.
    font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl()
{
    // Detaching from the parent first keeps the parent's child and tab lists from holding a
    // pointer to a destroyed control.
    if (parent_) parent_->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent)
{
    // Setting the same parent again returns here, so the control is never appended twice to the
    // parent's lists.
    if (parent == parent_) return;
    // Leaving the old parent also clears that form's active control when it was this control or
    // lay inside it.
    if (parent_) parent_->RemoveControl(this);
    parent_ = parent;
    if (!parent_) return;
    parent_->InsertControl(this);
    // The inherited font and colour are taken from the new parent right after insertion, and then
    // an aligned control triggers the parent's layout.
    if (parentFont_) ParentFontChanged(parent_->Font());
    if (parentColor_) ParentColorChanged(parent_->Color());
    RequestParentAlign();
}

void TControl::SetParentComponent(TComponent* parent)
{
    // A parent that is not windowed is ignored, because only a TWinControl can hold children.
    if (auto* w = dynamic_cast<TWinControl*>(parent)) SetParent(w);
}

TForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->parent_) c = c->parent_;
    // Walks to the root of the parent chain; the result is nullptr when that root is not a TForm,
    // for example an unparented panel.
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left = BoundedCoordinate(left);
    top = BoundedCoordinate(top);
    width = BoundedCoordinate(width);
    height = BoundedCoordinate(height);
    // After clamping to plus or minus kMaxCoordinate, unchanged bounds return before Changed, so
    // setting the same values raises no notification and no realign.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // This is compared before the fields are overwritten, so a move that changes only left or top
    // does not raise Resize.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(Prop::Bounds);
    // While loading, Changed still fires, but layout and OnResize are held back; AlignControls
    // also returns early in that state.
    if (InState(csLoading)) return;
    RequestParentAlign();
    if (resized) Resize();
}

void TControl::RequestParentAlign()
{
    // Only aligned controls affect the parent's layout; aligning_ stops the SetBounds calls made
    // by AlignControls from starting the layout again.
    if (parent_ && align_ != alNone && !parent_->aligning_) parent_->AlignControls();
}

void TControl::SetAlign(TAlign v)
{
    if (v == align_) return;
    align_ = v;
    if (!InState(csLoading)) RequestParentAlign();
}

void TControl::SetVisible(bool v)
{
    if (v == visible_) return;
    visible_ = v;
    Changed(Prop::Visible);
    if (!InState(csLoading)) RequestParentAlign();
}

bool TControl::Showing() const
{
    // Any hidden container in the chain hides the control, even when the control's own flag is
    // true.
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void TControl::SetEnabled(bool v)
{
    if (v == enabled_) return;
    enabled_ = v;
    Changed(Prop::Enabled);
}

void TControl::SetColor(TColor v)
{
    // Setting a colour explicitly always ends colour inheritance, even when the value equals the
    // current one.
    parentColor_ = false;
    if (v == color_) return;
    color_ = v;
    Changed(Prop::Color);
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->PropagateColor();
}

void TControl::SetParentColor(bool v)
{
    parentColor_ = v;
    if (v && parent_) ParentColorChanged(parent_->Color());
}

void TControl::ParentColorChanged(TColor parentColor)
{
    // A child that chose its own colour ignores the parent's, and an equal colour stops the
    // propagation at this level.
    if (!parentColor_ || parentColor == color_) return;
    color_ = parentColor;
    Changed(Prop::Color);
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->PropagateColor();
}

void TControl::SetParentFont(bool v)
{
    parentFont_ = v;
    if (v && parent_) ParentFontChanged(parent_->Font());
}

void TControl::ParentFontChanged(const TFont& parentFont)
{
    if (!parentFont_) return;
    // The flag tells FontChanged, which Assign triggers through OnChange, that this change comes
    // from the parent and must keep parentFont_ set.
    applyingParentFont_ = true;
    font_.Assign(parentFont);
    applyingParentFont_ = false;
}

void TControl::FontChanged()
{
    if (!applyingParentFont_) parentFont_ = false;
    Changed(Prop::Font);
    if (auto* w = dynamic_cast<TWinControl*>(this)) w->PropagateFont();
}

void TControl::SetHint(const std::string& v)
{
    hint_ = v;
    Changed(Prop::Hint);
}

void TControl::SetShowHint(bool v)
{
    showHint_ = v;
    // An explicit ShowHint ends inheritance of the parent's setting.
    parentShowHint_ = false;
    Changed(Prop::Hint);
}

void TControl::SetText(const std::string& v)
{
    // Equal text returns early, so TextChanged does not run for an assignment that changes
    // nothing.
    if (v == text_) return;
    text_ = v;
    Changed(Prop::Caption);
    TextChanged();
}

void TControl::SetCursor(TCursor v)
{
    cursor_ = v;
    Changed(Prop::Cursor);
}

void TControl::Repaint() const
{
    // The form's peer is preferred, so the whole window repaints; when there is none, the control
    // repaints through its own peer if it has one.
    if (TForm* f = ParentForm(); f && f->Peer()) f->Peer()->RepaintNow();
    else if (Peer()) Peer()->RepaintNow();
}

bool TControl::ReachableByUser() const
{
    // Unlike Showing, this walks the chain checking enabled_ only; visibility plays no part here.
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void TControl::UserClick()
{
    // A click on a disabled control or container is dropped silently; otherwise ClickByUser runs
    // under the guard.
    if (ReachableByUser()) UserAction([this] { ClickByUser(); });
}

void TControl::UserDblClick()
{
    if (ReachableByUser()) UserAction([this] { DblClick(); });
}

void TControl::UserMouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // Capturing by reference is enough here because UserAction calls the lambda before it returns.
    if (ReachableByUser()) UserAction([&] { MouseUp(button, shift, x, y); });
}

void TControl::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (ReachableByUser()) UserAction([&] { MouseDown(button, shift, x, y); });
}

void TControl::ClickByUser()
{
    Click();
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::Resize()
{
    if (OnResize) OnResize(this);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// Each SetParent(nullptr) calls RemoveControl, which erases the back entry of controls_, so the
// loop ends once the list is empty.
TWinControl::~TWinControl()
{
    // Children that are owned elsewhere lose their parent now.
    while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

void TWinControl::InsertControl(TControl* c)
{
    controls_.push_back(c);
    // Only windowed children enter the tab list, appended in parenting order, which is where
    // TabOrder starts.
    if (auto* w = dynamic_cast<TWinControl*>(c)) tabList_.push_back(w);
    Changed(Prop::Items);
}

void TWinControl::RemoveControl(TControl* c)
{
    // Erase-remove drops every occurrence, and a control not in the lists leaves them unchanged.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), c), tabList_.end());
    TForm* form = ParentForm();
    // Clearing the form's active control when it is the removed control, or lies inside it, keeps
    // focus from pointing at a detached control.
    if (!form || !form->activeControl_) return;
    const auto* w = dynamic_cast<const TWinControl*>(c);
    if (c == form->activeControl_ || (w && w->ContainsControl(form->activeControl_)))
        form->activeControl_ = nullptr;
}

bool TWinControl::ContainsControl(const TControl* c) const
{
    // Walks up from c, so this returns true when c is this control itself as well as when it is
    // any descendant.
    for (; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

int TWinControl::TabOrder() const
{
    if (!Parent()) return -1;
    const auto& list = Parent()->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int v)
{
    if (!Parent()) return;
    auto& list = Parent()->tabList_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // A negative value, or one past the end, appends. With three other entries, SetTabOrder(1)
    // puts the control at index 1 and SetTabOrder(10) puts it at index 3.
    const std::size_t at = std::min<std::size_t>(v < 0 ? list.size() : static_cast<std::size_t>(v), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool TWinControl::CanFocus() const
{
    const TForm* form = ParentForm();
    // The form itself must be visible and enabled; the loop then checks the control and its
    // containers, stopping before the form.
    if (!form || !form->Visible() || !form->Enabled()) return false;
    for (const TControl* c = this; c && c != form; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus()
{
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    ParentForm()->SetActiveControl(this);
}

bool TWinControl::Focused() const
{
    const TForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void TWinControl::UserFocus()
{
    UserAction([this] {
        // Checking CanFocus first turns an unfocusable target into a no-op instead of the
        // exception that SetFocus would throw.
        if (CanFocus()) SetFocus();
    });
}

void TWinControl::ClickByUser()
{
    // A press of the mouse moves the focus to a control that takes it before the click.
    if (TabStop() && CanFocus()) SetFocus();
    TControl::ClickByUser();
}

TRect TWinControl::ClientRect() const
{
    // The origin is 0,0 because children are placed in the control's own coordinates.
    return {0, 0, ClientWidth(), ClientHeight()};
}

void TWinControl::Realign()
{
    AlignControls();
}

void TWinControl::Resize()
{
    // Children are realigned before OnResize fires, so the handler sees the new layout.
    Realign();
    TControl::Resize();
}

void TWinControl::AlignControls()
{
    if (aligning_ || InState(csLoading)) return;
    aligning_ = true;
    TRect r = ClientRect();
    // Top and bottom bands take the full width first, left and right bands take the height that
    // remains, and client controls fill what is left.
    const TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign a : order) {
        std::vector<TControl*> list;
        for (TControl* c : controls_)
            if (c->Align() == a && c->Visible()) list.push_back(c);
        // The stable sort keeps parenting order on ties. Top and left bands sort by their near
        // edge, while bottom and right bands sort by their far edge descending, so the outermost
        // control is placed against the edge first.
        std::stable_sort(list.begin(), list.end(), [a](const TControl* x, const TControl* y) {
            switch (a) {
            case alTop: return x->Top() < y->Top();
            case alBottom: return x->Top() + x->Height() > y->Top() + y->Height();
            case alLeft: return x->Left() < y->Left();
            case alRight: return x->Left() + x->Width() > y->Left() + y->Width();
            default: return false;
            }
        });
        for (TControl* c : list) {
            // Clamped at zero, so an over-full layout never hands out negative sizes.
            const int w = std::max(0, r.Width());
            const int h = std::max(0, r.Height());
            // For a 100x80 client with a top control of height 20 and a bottom control of height
            // 10: top gets (0,0,100,20) and r.Top becomes 20; bottom gets (0,70,100,10) and
            // r.Bottom becomes 70; a client control then gets (0,20,100,50).
            switch (a) {
            case alTop:
                c->SetBounds(r.Left, r.Top, w, c->Height());
                r.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(r.Left, r.Bottom - c->Height(), w, c->Height());
                r.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(r.Left, r.Top, c->Width(), h);
                r.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), h);
                r.Right -= c->Width();
                break;
            default:
                c->SetBounds(r.Left, r.Top, w, h);
                break;
            }
        }
    }
    aligning_ = false;
}

void TWinControl::PropagateFont()
{
    // Each child decides whether to take the font, through its own parentFont_ flag.
    for (TControl* c : controls_) c->ParentFontChanged(Font());
}

void TWinControl::PropagateColor()
{
    for (TControl* c : controls_) c->ParentColorChanged(Color());
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(Word& key, TShiftState shift)
{
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyUp(Word& key, TShiftState shift)
{
    if (OnKeyUp) OnKeyUp(this, key, shift);
}

// By default nothing happens; controls with their own key behaviour override this.
void TWinControl::KeyAction(Word, char, TShiftState) {}

// A key is handled as the three Windows messages key down, character and key up,
// each under its own guard: an error in one (say a change handler that a typed
// character runs) is shown and the next message still comes.
void TWinControl::UserKey(Word key, char ch, TShiftState shift)
{
    UserKeyDown(key, ch, shift);
    UserKeyUp(key, shift);
}

void TWinControl::UserKeyDown(Word key, char ch, TShiftState shift)
{
    if (!ReachableByUser()) return;
    // pressedButton carries over into the second guarded block, so a key that the form took as a
    // dialog key gets no KeyPress.
    bool pressedButton = false;
    UserAction([&] {
        Word down = key;
        // Handlers get a copy of the key and may set it to 0 to swallow it; KeyAction runs for a
        // key without a character only while down is still non-zero.
        KeyDown(down, shift);
        TForm* form = ParentForm();
        pressedButton = form && form->DialogKey(down);
        // A key with a character runs KeyAction from the KeyPress block instead, so the action
        // runs once per press.
        if (!pressedButton && ch == 0 && down != 0) KeyAction(down, 0, shift);
    });
    // This is a separate guard, so an exception from KeyDown or DialogKey still lets the character
    // through.
    if (ch != 0 && !pressedButton)
        UserAction([&] {
            char c = ch;
            KeyPress(c);
            // KeyPress may set c to 0 to swallow the character; KeyAction gets the original key
            // code together with the possibly changed character.
            if (c != 0) KeyAction(key, c, shift);
        });
}

void TWinControl::UserKeyUp(Word key, TShiftState shift)
{
    // This is checked again for the release, because a handler run during the press can change the
    // enabled state.
    if (!ReachableByUser()) return;
    UserAction([&] {
        Word up = key;
        KeyUp(up, shift);
    });
}

void TWinControl::UserType(const std::string& text)
{
    // Each character becomes a full down-and-up stroke with an empty shift state; "a1" sends key
    // 'A' with 'a', then key '1' with '1'.
    for (char c : text) UserKey(KeyCodeOfChar(c), c);
}
