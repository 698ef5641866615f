// What an edit does with the keys that reach it: caret moves and selections,
// deleting, typing over the selection, and the clipboard keys.
#include <algorithm>

#include "vcl/clipbrd.h"
#include "vcl/stdctrls.h"

namespace {

using EditCommand = void (TEdit::*)();

// Keys without a character that hold a modifier.
struct KeyCommand {
    Word key;
    TShiftStateFlag modifier;
    EditCommand command;
};

const KeyCommand kKeyCommands[] = {
    {VK_INSERT, ssCtrl, &TEdit::CopyToClipboard},
    {VK_INSERT, ssShift, &TEdit::PasteFromClipboard},
    {VK_DELETE, ssShift, &TEdit::CutToClipboard},
};

// The characters that Ctrl with a letter gives.
struct CharCommand {
    char ch;
    EditCommand command;
};

const CharCommand kCharCommands[] = {
    {'\x01', &TEdit::SelectAll},           // Ctrl+A
    {'\x03', &TEdit::CopyToClipboard},     // Ctrl+C
    {'\x16', &TEdit::PasteFromClipboard},  // Ctrl+V
    {'\x18', &TEdit::CutToClipboard},      // Ctrl+X
};

bool IsCaretKey(Word key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

void TEdit::KeyAction(Word key, char ch, TShiftState shift)
{
    if (RunsCommand(key, ch, shift) || readOnly_) return;
    if (ch == '\b' || (ch == 0 && key == VK_DELETE)) Erase(ch == '\b');
    else if (static_cast<unsigned char>(ch) >= ' ') Type(ch);
}

// The clipboard keys, select all and the caret keys; true when key was one.
bool TEdit::RunsCommand(Word key, char ch, TShiftState shift)
{
    if (ch != 0) {
        for (const CharCommand& c : kCharCommands) {
            if (c.ch != ch) continue;
            (this->*c.command)();
            return true;
        }
        return false;
    }
    for (const KeyCommand& k : kKeyCommands) {
        if (k.key != key || !shift.count(k.modifier)) continue;
        (this->*k.command)();
        return true;
    }
    if (!IsCaretKey(key)) return false;
    MoveCaret(key, shift.count(ssShift) != 0);
    return true;
}

// Backspace erases before the caret, Delete after it; either erases a selection.
void TEdit::Erase(bool backwards)
{
    if (selLength_ > 0) return ReplaceSelection("");
    const std::string& t = Text();
    const std::size_t caret = std::min(static_cast<std::size_t>(selStart_), t.size());
    if (backwards && caret > 0)
        ReplaceByPerson(t.substr(0, caret - 1) + t.substr(caret), static_cast<int>(caret) - 1);
    else if (!backwards && caret < t.size())
        ReplaceByPerson(t.substr(0, caret) + t.substr(caret + 1), static_cast<int>(caret));
}

void TEdit::Type(char ch)
{
    if (maxLength_ > 0 && static_cast<int>(Text().size()) - selLength_ >= maxLength_) return;
    ReplaceSelection(std::string(1, ch));
}

// Without Shift a selection collapses to the end the arrow points to; with Shift
// the caret moves and the anchor stays.
void TEdit::MoveCaret(Word key, bool extend)
{
    const int end = static_cast<int>(Text().size());
    const bool collapse = !extend && selLength_ > 0;
    int to = 0;
    switch (key) {
    case VK_LEFT: to = collapse ? selStart_ : Caret() - 1; break;
    case VK_RIGHT: to = collapse ? selStart_ + selLength_ : Caret() + 1; break;
    case VK_END: to = end; break;
    default: to = 0; break;
    }
    if (extend) Select(caretAtStart_ ? selStart_ + selLength_ : selStart_, to);
    else SetSelStart(to);
}

void TEdit::ReplaceSelection(const std::string& text)
{
    const std::string& t = Text();
    const std::size_t start = static_cast<std::size_t>(std::min<int>(selStart_, static_cast<int>(t.size())));
    const std::size_t len = std::min<std::size_t>(static_cast<std::size_t>(selLength_), t.size() - start);
    ReplaceByPerson(t.substr(0, start) + text + t.substr(start + len), static_cast<int>(start + text.size()));
}

void TEdit::CopyToClipboard()
{
    if (passwordChar_ == '\0' && selLength_ > 0) Clipboard()->SetAsText(SelText());
}

void TEdit::CutToClipboard()
{
    if (passwordChar_ != '\0' || readOnly_ || selLength_ == 0) return;
    CopyToClipboard();
    ClearSelection();
}

void TEdit::PasteFromClipboard()
{
    if (readOnly_) return;
    std::string text = FirstLine(Clipboard()->AsText());
    if (maxLength_ > 0) {
        const int room = std::max(0, maxLength_ - static_cast<int>(Text().size()) + selLength_);
        text.resize(std::min(text.size(), static_cast<std::size_t>(room)));
    }
    if (!text.empty() || selLength_ > 0) ReplaceSelection(text);
}

void TEdit::ClearSelection()
{
    if (!readOnly_ && selLength_ > 0) ReplaceSelection("");
}
