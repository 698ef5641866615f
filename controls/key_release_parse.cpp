#include "controls/key_release_parse.h"

#include <algorithm>

#include "vcl/sysutils_convert.h"

namespace {

// Thousands separators, as an up-down writes them, are no part of the number:
// commas, and the locale's own separator, which an up-down groups with ("1.000"
// in a German locale).
AnsiString WithoutCommas(AnsiString s)
{
    std::erase_if(s, [](char c) { return c == ',' || c == ThousandSeparator; });
    return s;
}

AnsiString WithoutCharBeforeCaret(const TEdit& edit)
{
    AnsiString s = edit.Text();
    const int caret = edit.SelStart();
    if (caret > 0) s.erase(static_cast<std::size_t>(caret - 1), 1);
    return s;
}

}  // namespace

void ParseKeyRelease(TEdit& edit, const std::function<void(const AnsiString&)>& parseInto)
{
    try {
        const AnsiString s = WithoutCommas(edit.Text());
        if (s.empty() || s == "-") return;
        parseInto(s);
    } catch (const Exception& e) {
        const Exception first(e.Message(), e.HelpContext());
        edit.SetText(WithoutCommas(WithoutCharBeforeCaret(edit)));
        parseInto(edit.Text());
        throw first;
    }
}
