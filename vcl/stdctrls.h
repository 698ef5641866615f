#pragma once
// Labels, edits, check boxes, radio buttons, buttons and group boxes.
#include <string>

#include "vcl/controls.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    std::string ClassName() const override { return "TLabel"; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* c) { focusControl_ = c; }

protected:
    void TextChanged() override;
    // An auto-sized label fits its caption in the new font.
    void FontChanged() override;
    void Loaded() override;

private:
    void AdjustBounds();
    bool autoSize_ = true;
    bool transparent_ = false;
    bool wordWrap_ = false;
    TAlignment alignment_ = taLeftJustify;
    TWinControl* focusControl_ = nullptr;
};

// A single-line edit with a caret: SelStart is the caret, SelLength the selection.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    std::string ClassName() const override { return "TEdit"; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);
    void SetPasswordCharText(const std::string& s) { SetPasswordChar(s.empty() ? '\0' : s[0]); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v) { maxLength_ = v; }
    int SelStart() const { return selStart_; }
    void SetSelStart(int v);
    int SelLength() const { return selLength_; }
    void SetSelLength(int v);
    std::string SelText() const;
    void SelectAll();
    // The caret stands at one end of the selection, the anchor at the other.
    int Caret() const { return caretAtStart_ ? selStart_ : selStart_ + selLength_; }
    // Selects from anchor to caret, in either order; the caret ends at caret.
    void Select(int anchor, int caret);
    // A password edit gives nothing to the clipboard; a read-only one takes
    // nothing from it. Pasted text ends at its first line break and is cut to
    // MaxLength.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void ClearSelection();
    void Clear() { SetText(""); }
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }

    TNotifyEvent OnChange;

protected:
    virtual void Change();
    void TextChanged() override;
    void KeyAction(Word key, char ch, TShiftState shift) override;

private:
    void ReplaceByPerson(const std::string& text, int caret);
    bool RunsCommand(Word key, char ch, TShiftState shift);
    void Erase(bool backwards);
    void Type(char ch);
    void MoveCaret(Word key, bool extend);
    // Puts text in place of the selection, the caret behind it.
    void ReplaceSelection(const std::string& text);
    bool readOnly_ = false;
    char passwordChar_ = '\0';
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    bool modified_ = false;
    bool typing_ = false;
    bool caretAtStart_ = false;
};

class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* owner);
    std::string ClassName() const override { return "TButtonControl"; }
};

// Writing Checked runs OnClick whenever the state changes, as a click does.
class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TComponent* owner);
    std::string ClassName() const override { return "TCheckBox"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v);

protected:
    void ClickByUser() override;

private:
    bool checked_ = false;
    TAlignment alignment_ = taRightJustify;
};

// Writing true turns off the radio buttons of the same parent, then runs OnClick;
// writing false, or the state it has, runs nothing.
class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TComponent* owner);
    std::string ClassName() const override { return "TRadioButton"; }
    bool Checked() const { return checked_; }
    void SetChecked(bool v);

protected:
    void ClickByUser() override;

private:
    void SetCheckedQuietly(bool v);
    bool checked_ = false;
};

class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* owner);
    std::string ClassName() const override { return "TButton"; }
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int v) { modalResult_ = v; }
    // Gives the form the button's modal result, then runs OnClick.
    void Click() override;

private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

// A button with a glyph whose kind brings its caption and modal result.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* owner);
    std::string ClassName() const override { return "TBitBtn"; }
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind k);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int v) { numGlyphs_ = v; }
    void Click() override;

private:
    TBitBtnKind kind_ = bkCustom;
    int numGlyphs_ = 1;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    std::string ClassName() const override { return "TGroupBox"; }
    TRect ClientRect() const override;
};

namespace vcl {
void RegisterStdCtrls();
}
