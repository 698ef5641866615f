/*
 * Holds the model of the standard controls and registers their class and property tables for the
 * form reader. Labels can resize to their caption. Edits keep a caret and a selection. Check boxes
 * and radio buttons run OnClick when their state changes. Buttons and bit buttons hand a modal
 * result to their form. Group boxes inset their client area below the caption. Most setters store
 * a value and then report it through Changed with the kind of property that moved. An edit tells
 * text set by code from typed text by its typing_ flag, which decides where the caret goes and
 * what Modified says.
 */
#include "vcl/stdctrls.h"

#include <algorithm>
#include <cstdlib>

#include "vcl/forms.h"
#include "vcl/streaming.h"

// ---- TLabel ----

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAutoSize(bool v)
{
    autoSize_ = v;
    AdjustBounds();
}

void TLabel::SetTransparent(bool v)
{
    transparent_ = v;
    Changed(Prop::Style);
}

void TLabel::SetWordWrap(bool v)
{
    wordWrap_ = v;
    AdjustBounds();
    Changed(Prop::Style);
}

void TLabel::SetAlignment(TAlignment v)
{
    alignment_ = v;
    Changed(Prop::Style);
}

void TLabel::TextChanged()
{
    AdjustBounds();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustBounds();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    // This does nothing while the form is loading. Loaded calls it again afterwards, so a caption
    // and a font read in any order give one final size. A word-wrapped or non-auto-sized label
    // keeps its bounds.
    if (!autoSize_ || wordWrap_ || InState(csLoading)) return;
    // An empty caption is measured as one space, so the label keeps one line's height instead of
    // shrinking to zero.
    const TSize size = TextExtent(Font(), Caption().empty() ? std::string(" ") : Caption());
    SetBounds(Left(), Top(), size.cx, size.cy);
}

// ---- TEdit ----

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    SetTabStop(true);
}

void TEdit::SetReadOnly(bool v)
{
    readOnly_ = v;
    Changed(Prop::ReadOnly);
}

void TEdit::SetPasswordChar(char c)
{
    passwordChar_ = c;
    Changed(Prop::Style);
}

void TEdit::SetSelStart(int v)
{
    // Clamped to the range from 0 to the text's length. With text "Ann", 7 becomes 3 and -1
    // becomes 0. Any selection collapses to the caret.
    selStart_ = std::clamp(v, 0, static_cast<int>(Text().size()));
    selLength_ = 0;
    caretAtStart_ = false;
    Changed(Prop::Selection);
}

void TEdit::SetSelLength(int v)
{
    // Clamped so the selection never runs past the end. With text "Annx" and SelStart 1, at most 3
    // is kept. With SelStart at the end, only 0 is possible.
    selLength_ = std::clamp(v, 0, static_cast<int>(Text().size()) - selStart_);
    caretAtStart_ = false;
    Changed(Prop::Selection);
}

void TEdit::Select(int anchor, int caret)
{
    const int size = static_cast<int>(Text().size());
    anchor = std::clamp(anchor, 0, size);
    caret = std::clamp(caret, 0, size);
    selStart_ = std::min(anchor, caret);
    // For example, Select(5, 2) on a 10-character text gives selStart_ 2, selLength_ 3 and
    // caretAtStart_ true, so Caret() returns 2.
    selLength_ = std::abs(caret - anchor);
    caretAtStart_ = caret < anchor;
    Changed(Prop::Selection);
}

std::string TEdit::SelText() const
{
    // Reads selStart_ and selLength_ as they stand. The setters, Select, and text set by code are
    // what keep them inside the text.
    return Text().substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TEdit::SelectAll()
{
    Select(0, static_cast<int>(Text().size()));
}

void TEdit::Change()
{
    if (OnChange) OnChange(this);
}

void TEdit::TextChanged()
{
    // Text written by code puts the caret at the start, as setting a Windows edit
    // control's text does: the start of a long name stays in view.
    if (!typing_) {
        selStart_ = 0;
        selLength_ = 0;
        caretAtStart_ = false;
        Changed(Prop::Selection);
    }
    // Modified follows how the text came: text set by code clears it and typed text sets it.
    // OnChange runs in both cases.
    modified_ = typing_;
    Change();
}

// The caret is placed before SetText. TextChanged sees typing_ and leaves the caret there instead
// of moving it to the start. typing_ is reset on both the normal and the throwing path, so a
// failed SetText does not make later code-set text count as typed.
void TEdit::ReplaceByPerson(const std::string& text, int caret)
{
    typing_ = true;
    selStart_ = caret;
    selLength_ = 0;
    caretAtStart_ = false;
    try {
        SetText(text);
    } catch (...) {
        typing_ = false;
        throw;
    }
    typing_ = false;
    // The selection change is reported once, after the new text is in place.
    Changed(Prop::Selection);
}

// ---- buttons ----

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
}

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner)
{
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetChecked(bool v)
{
    // An unchanged value returns early, so OnClick runs only on a real change. While the form is
    // loading, the state is stored without a click.
    if (v == checked_) return;
    checked_ = v;
    Changed(Prop::Checked);
    if (!InState(csLoading)) Click();
}

void TCheckBox::SetAlignment(TAlignment v)
{
    alignment_ = v;
    Changed(Prop::Style);
}

void TCheckBox::ClickByUser()
{
    // Focus moves first, so the control has focus by the time OnClick runs from SetChecked.
    if (CanFocus()) SetFocus();
    SetChecked(!checked_);
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner)
{
    SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetCheckedQuietly(bool v)
{
    if (v == checked_) return;
    checked_ = v;
    Changed(Prop::Checked);
}

void TRadioButton::SetChecked(bool v)
{
    if (v == checked_) return;
    if (!v) {
        SetCheckedQuietly(false);
        return;
    }
    // Only buttons under the same Parent are cleared, each one quietly so none of them runs
    // OnClick. A button with no parent clears nothing.
    if (TWinControl* p = Parent())
        for (int i = 0; i < p->ControlCount(); ++i)
            if (auto* other = dynamic_cast<TRadioButton*>(p->Controls(i)); other && other != this)
                other->SetCheckedQuietly(false);
    SetCheckedQuietly(true);
    if (!InState(csLoading)) Click();
}

void TRadioButton::ClickByUser()
{
    if (CanFocus()) SetFocus();
    // Clicking a radio button that is already checked runs nothing, because SetChecked returns at
    // once.
    SetChecked(true);
}

TButton::TButton(TComponent* owner) : TButtonControl(owner)
{
    SetBounds(0, 0, 75, 25);
}

void TButton::Click()
{
    // The form's result is set before OnClick runs, so a handler can still overwrite it. A zero
    // result, or a button that is not on a form, leads only to OnClick.
    if (TForm* form = ParentForm(); form && modalResult_ != 0) form->SetModalResult(modalResult_);
    TButtonControl::Click();
}

namespace {

// The caption and modal result that one kind of bit button brings.
struct KindDefaults {
    TBitBtnKind kind;
    const char* caption;
    int modalResult;
};

const KindDefaults kKindDefaults[] = {
    {bkCustom, "", mrNone},     {bkOK, "OK", mrOk},          {bkCancel, "Cancel", mrCancel},
    {bkHelp, "&Help", mrNone},  {bkYes, "&Yes", mrYes},      {bkNo, "&No", mrNo},
    {bkClose, "&Close", mrNone}, {bkAbort, "Abort", mrAbort}, {bkRetry, "&Retry", mrRetry},
    {bkIgnore, "&Ignore", mrIgnore}, {bkAll, "&All", mrAll},
};

}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetKind(TBitBtnKind k)
{
    kind_ = k;
    for (const KindDefaults& d : kKindDefaults) {
        if (d.kind != k) continue;
        // bkCustom keeps whatever modal result was set. Every other kind overwrites it, and bkHelp
        // and bkClose set mrNone.
        if (k != bkCustom) SetModalResult(d.modalResult);
        // A caption already read from the form text is kept. The kind's caption fills only an
        // empty one.
        if (Caption().empty()) SetCaption(d.caption);
    }
    // Default and Cancel are recomputed on each call. Changing the kind from bkOK to bkCustom
    // therefore clears Default.
    SetDefault(k == bkOK || k == bkYes);
    SetCancel(k == bkCancel || k == bkNo);
    Changed(Prop::Style);
}

void TBitBtn::Click()
{
    // A Close button closes its form.
    if (TForm* form = ParentForm(); form && kind_ == bkClose) {
        // Returning here skips TButton::Click, so a Close button neither hands its modal result to
        // the form nor runs OnClick.
        form->Close();
        return;
    }
    TButton::Click();
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 105);
}

TRect TGroupBox::ClientRect() const
{
    // The caption's line height is taken from the height of "0" in the control's font. With a
    // 13-pixel line, the client area starts 15 pixels down and is inset 2 pixels on the other
    // sides.
    const int captionHeight = TextExtent(Font(), "0").cy;
    return {2, captionHeight + 2, Width() - 2, Height() - 2};
}

// ---- registration ----

namespace vcl {

void RegisterStdCtrls()
{
    // One name table is shared by TLabel and TCheckBox, which both take Alignment.
    const TEnumNames<TAlignment> alignments = {
        {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
    RegisterClass({"TLabel", "TControl", [](TComponent* o) { return new TLabel(o); },
                   {{"AutoSize", BoolProp(&TLabel::SetAutoSize)},
                    {"Transparent", BoolProp(&TLabel::SetTransparent)},
                    {"WordWrap", BoolProp(&TLabel::SetWordWrap)},
                    {"Alignment", EnumProp(&TLabel::SetAlignment, alignments)},
                    {"FocusControl", RefProp(&TLabel::SetFocusControl)}}});
    RegisterClass({"TEdit", "TWinControl", [](TComponent* o) { return new TEdit(o); },
                   {{"ReadOnly", BoolProp(&TEdit::SetReadOnly)},
                    {"PasswordChar", StrProp(&TEdit::SetPasswordCharText)},
                    {"MaxLength", IntProp(&TEdit::SetMaxLength)},
                    {"OnChange", EventProp(&TEdit::OnChange)}}});
    // No creator is given, so this class is abstract and holds no properties of its own;
    // TCheckBox, TRadioButton and TButton derive from it.
    RegisterClass({"TButtonControl", "TWinControl", nullptr, {}});
    RegisterClass({"TCheckBox", "TButtonControl", [](TComponent* o) { return new TCheckBox(o); },
                   {{"Checked", BoolProp(&TCheckBox::SetChecked)},
                    {"Alignment", EnumProp(&TCheckBox::SetAlignment, alignments)}}});
    RegisterClass({"TRadioButton", "TButtonControl", [](TComponent* o) { return new TRadioButton(o); },
                   {{"Checked", BoolProp(&TRadioButton::SetChecked)}}});
    RegisterClass({"TButton", "TButtonControl", [](TComponent* o) { return new TButton(o); },
                   {{"Default", BoolProp(&TButton::SetDefault)},
                    {"Cancel", BoolProp(&TButton::SetCancel)},
                    {"ModalResult", IntProp(&TButton::SetModalResult)}}});
    RegisterClass({"TBitBtn", "TButton", [](TComponent* o) { return new TBitBtn(o); },
                   {{"Kind", EnumProp(&TBitBtn::SetKind,
                                      TEnumNames<TBitBtnKind>{{"bkCustom", bkCustom}, {"bkOK", bkOK},
                                                              {"bkCancel", bkCancel}, {"bkHelp", bkHelp},
                                                              {"bkYes", bkYes}, {"bkNo", bkNo},
                                                              {"bkClose", bkClose}, {"bkAbort", bkAbort},
                                                              {"bkRetry", bkRetry}, {"bkIgnore", bkIgnore},
                                                              {"bkAll", bkAll}})},
                    {"NumGlyphs", IntProp(&TBitBtn::SetNumGlyphs)}}});
    RegisterClass({"TGroupBox", "TWinControl", [](TComponent* o) { return new TGroupBox(o); }, {}});
}

}  // namespace vcl
