#include "quib/switches/password_items.h"

#include <array>
#include <string_view>

#include "platform/process.h"
#include "quib/switches/quoted_search.h"

namespace {

// The two password switches: the prefix that a typed password follows in double
// quotes, and the Prompt form.
struct PasswordItem {
    std::string_view prefix;
    std::string_view prompt;
};

constexpr std::array<PasswordItem, 2> kPasswordItems{{
    {"-g", "-g?"},
    {"-jg", "-jg?"},
}};

// Replaces every typed password item, from its prefix to the end of the word
// JAR32 reads, by what replace makes of the item and the password JAR32 gets.
template <class Replace>
std::string ReplacePasswords(std::string text, Replace replace)
{
    for (const PasswordItem& item : kPasswordItems) {
        const std::string typed = std::string(item.prefix) + '"';
        for (std::size_t at = FindOutsideQuotes(text, typed, 0); at != std::string::npos;
             at = FindOutsideQuotes(text, typed, at + 1)) {
            const platform::CommandLineWord word = platform::ReadCommandLineWord(text, at);
            text.replace(at, word.end - at, replace(item, word.text.substr(item.prefix.size())));
        }
    }
    return text;
}

}  // namespace

std::string QuotedPassword(const std::string& password)
{
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : password) {
        if (c == '"') quoted.append(backslashes, '\\') += '"';
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    quoted.append(backslashes, '\\');
    return quoted + '"';
}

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
