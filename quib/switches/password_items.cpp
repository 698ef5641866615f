#include "quib/switches/password_items.h"

#include <array>
#include <string_view>

#include "platform/process.h"
#include "quib/switches/quoted_search.h"
#include "vcl/sysutils_strings.h"

namespace {

// The two password switches: the prefix a password follows, the characters that,
// standing alone after the prefix, make another choice of the panel (Prompt,
// Remove), and the Prompt form.
struct PasswordItem {
    std::string_view prefix;
    std::string_view choices;
    std::string_view prompt;
};

constexpr std::array<PasswordItem, 2> kPasswordItems{{
    {"-g", "?", "-g?"},
    {"-jg", "?-", "-jg?"},
}};

bool IsOtherChoice(const std::string& text, std::size_t valueStart, const PasswordItem& item)
{
    const std::size_t after = valueStart + 1;
    return valueStart < text.size() && item.choices.find(text[valueStart]) != std::string_view::npos &&
           (after == text.size() || text[after] == ' ' || text[after] == '\t');
}

// Replaces every password item, from its prefix to the end of the word JAR32
// reads, by what replace makes of the item and the password JAR32 gets. Prefixes
// are found in any letter case.
template <class Replace>
std::string ReplacePasswords(std::string text, Replace replace)
{
    std::string letters = LowerCase(text);
    for (const PasswordItem& item : kPasswordItems) {
        for (std::size_t at = FindOutsideQuotes(letters, item.prefix); at != std::string::npos;) {
            const std::size_t valueStart = at + item.prefix.size();
            if (IsOtherChoice(text, valueStart, item)) {
                at = FindOutsideQuotes(letters, item.prefix, valueStart);
                continue;
            }
            const platform::CommandLineWord word = platform::ReadCommandLineWord(text, valueStart);
            const std::string replacement = replace(item, word.text);
            text.replace(at, word.end - at, replacement);
            letters.replace(at, word.end - at, LowerCase(replacement));
            at = FindOutsideQuotes(letters, item.prefix, at + replacement.size());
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
    return ReplacePasswords(switches, [](const PasswordItem& item, const std::string& password) {
        return std::string(item.prefix) + '"' + std::string(password.size(), '*') + '"';
    });
}
