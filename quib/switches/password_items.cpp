#include "quib/switches/password_items.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "quib/switches/quoted_search.h"

namespace {

// The two password switches as the encoder writes a typed password (the prefix
// and the opening quote) and their Prompt forms.
struct PasswordItem {
    std::string_view typed;
    std::string_view prompt;
};

constexpr std::array<PasswordItem, 2> kPasswordItems{{
    {"-g\"", "-g?"},
    {"-jg\"", "-jg?"},
}};

// Replaces every typed password item, from its prefix to its closing quote, by
// what replace makes of the item and its value.
template <class Replace>
std::string ReplacePasswords(std::string text, Replace replace)
{
    for (const PasswordItem& item : kPasswordItems) {
        for (std::size_t at = FindOutsideQuotes(text, item.typed, 0); at != std::string::npos;
             at = FindOutsideQuotes(text, item.typed, at + 1)) {
            const std::size_t value = at + item.typed.size();
            const std::size_t close = std::min(text.find('"', value), text.size());
            const std::string replaced = replace(item, text.substr(value, close - value));
            text.replace(at, std::min(close + 1, text.size()) - at, replaced);
        }
    }
    return text;
}

}  // namespace

std::string PasswordsPrompted(const std::string& switches)
{
    return ReplacePasswords(switches, [](const PasswordItem& item, const std::string&) {
        return std::string(item.prompt);
    });
}

std::string PasswordsMasked(const std::string& switches)
{
    return ReplacePasswords(switches, [](const PasswordItem& item, const std::string& value) {
        return std::string(item.typed) + std::string(value.size(), '*') + '"';
    });
}
