/*
 * Keeps one clipboard for the whole process: an installed store's read and write functions when
 * they are set, otherwise a plain string. Each of the two functions is checked on its own.
 */
#include "vcl/clipbrd.h"

namespace {

struct State {
    std::string text;
    ClipboardStore store;
};

State& Shared()
{
    // A function-local static, built on first use.
    static State state;
    return state;
}

}  // namespace

std::string TClipboard::AsText() const
{
    const State& s = Shared();
    return s.store.read ? s.store.read() : s.text;
}

void TClipboard::SetAsText(const std::string& text)
{
    State& s = Shared();
    if (s.store.write) s.store.write(text);
    else s.text = text;
}

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}

void SetClipboardStore(ClipboardStore store)
{
    Shared().store = std::move(store);
}
