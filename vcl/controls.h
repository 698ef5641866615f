#pragma once
// Controls and windowed controls: geometry, alignment, visibility, focus, keys,
// mouse and the events they raise.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "vcl/classes.h"
#include "vcl/graphics.h"

using Word = unsigned short;

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = std::set<TShiftStateFlag>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual key codes; letters and digits are their upper-case ASCII codes.
constexpr Word VK_BACK = 8;
constexpr Word VK_TAB = 9;
constexpr Word VK_RETURN = 13;
constexpr Word VK_SHIFT = 16;
constexpr Word VK_CONTROL = 17;
constexpr Word VK_MENU = 18;
constexpr Word VK_ESCAPE = 27;
constexpr Word VK_SPACE = 32;
constexpr Word VK_END = 35;
constexpr Word VK_HOME = 36;
constexpr Word VK_LEFT = 37;
constexpr Word VK_UP = 38;
constexpr Word VK_RIGHT = 39;
constexpr Word VK_DOWN = 40;
constexpr Word VK_INSERT = 45;
constexpr Word VK_DELETE = 46;
constexpr Word VK_SUBTRACT = 109;
constexpr Word VK_OEM_COMMA = 188;
constexpr Word VK_OEM_MINUS = 189;
constexpr Word VK_OEM_PERIOD = 190;

// The key code that a typed character comes with.
Word KeyCodeOfChar(char c);

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crHandPoint = -21;

// Positions and sizes stay within a range far beyond any screen, so that a size
// read from a file, however large, never overflows when the layout adds sizes up.
constexpr int kMaxCoordinate = 1 << 24;

inline int BoundedCoordinate(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, -kMaxCoordinate, kMaxCoordinate));
}

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

class TWinControl;
class TForm;
class TPopupMenu;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;
    std::string ClassName() const override { return "TControl"; }

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;
    // The form the control sits on, or nullptr.
    TForm* ParentForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    void SetClientWidth(int v) { SetWidth(BoundedCoordinate(std::int64_t{width_} + v - ClientWidth())); }
    void SetClientHeight(int v) { SetHeight(BoundedCoordinate(std::int64_t{height_} + v - ClientHeight())); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign v);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible itself and every parent up to and including the form.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    TColor Color() const { return color_; }
    void SetColor(TColor v);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& v);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v) { parentShowHint_ = v; }

    // Caption and Text are one property: both name a Windows control's window text.
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& v) { SetText(v); }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& v);

    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* v) { popupMenu_ = v; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor v);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int v) { helpContext_ = v; }

    void Repaint() const;
    void Invalidate() const { Changed(Prop::Style); }

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

    // What a person does, as the window layer and the form tests report it. Each
    // runs inside the application's guard: an escaping exception is shown in the
    // standard error box and the program goes on.
    // A control that is disabled, or inside a disabled container, takes no clicks.
    bool ReachableByUser() const;
    void UserClick();
    void UserDblClick();
    void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y);

    virtual void Click();
    virtual void DblClick();

protected:
    // What a click of the person does beyond Click (a check box toggles).
    virtual void ClickByUser();
    virtual void TextChanged() {}
    virtual void FontChanged();
    virtual void Resize();
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void ParentFontChanged(const TFont& parentFont);
    void ParentColorChanged(TColor parentColor);
    void RequestParentAlign();

private:
    friend class TWinControl;

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    TFont font_;
    bool parentFont_ = true;
    bool applyingParentFont_ = false;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    std::string text_;
    TPopupMenu* popupMenu_ = nullptr;
    TCursor cursor_ = crDefault;
    int helpContext_ = 0;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    std::string ClassName() const override { return "TWinControl"; }

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(index); }
    bool ContainsControl(const TControl* c) const;

    int TabOrder() const;
    void SetTabOrder(int v);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }

    // Visible and enabled, itself and every container up to the shown form.
    virtual bool CanFocus() const;
    // EInvalidOperation "Cannot focus a disabled or invisible window" when it cannot.
    void SetFocus();
    bool Focused() const;

    // The inner area in which children are placed and aligned.
    virtual TRect ClientRect() const;
    void Realign();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

    // A whole key stroke of the person: key down, key press (for a character, which a
    // handler may change or swallow), the control's own action, key up.
    void UserKey(Word key, char ch = 0, TShiftState shift = {});
    // The two halves of a stroke as a keyboard delivers them: the press (key down,
    // key press, the control's own action; again for each repeat while the key is
    // held) and the release (key up).
    void UserKeyDown(Word key, char ch = 0, TShiftState shift = {});
    void UserKeyUp(Word key, TShiftState shift = {});
    // Types each character of text as a key stroke.
    void UserType(const std::string& text);
    // The person moves the focus here (a click, Tab).
    void UserFocus();

    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void KeyUp(Word& key, TShiftState shift);

protected:
    // The control's own action for a key that came through KeyDown and KeyPress;
    // ch is 0 for keys without a character.
    virtual void KeyAction(Word key, char ch, TShiftState shift);
    void Resize() override;
    void ClickByUser() override;
    virtual void AlignControls();

private:
    friend class TControl;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    void PropagateFont();
    void PropagateColor();

    std::vector<TControl*> controls_;
    std::vector<TWinControl*> tabList_;
    bool tabStop_ = false;
    bool aligning_ = false;
};

// Runs f inside the application's guard (see TControl's user actions).
void UserAction(const std::function<void()>& f);
