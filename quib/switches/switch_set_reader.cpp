#include "quib/switches/switch_set_reader.h"

#include <vector>

#include "platform/process.h"
#include "quib/switches/quoted_search.h"
#include "quib/switches/switch_tables.h"
#include "vcl/sysutils_strings.h"

namespace {

// A switch that JAR32 reads with its value glued to it, and whether the word NUL in
// place of the value strips a comment.
struct ValueSwitch {
    std::string_view prefix;
    bool strip;
};

std::vector<ValueSwitch> TableValueSwitches()
{
    std::vector<ValueSwitch> switches;
    for (const auto& a : ArgumentSwitches) switches.push_back({a.prefix, a.strip != nullptr});
    for (const auto& panel : AdvancedPanels) {
        if (panel.value) switches.push_back({panel.prefix, false});
        for (const auto& c : panel.choices)
            if (c.value) switches.push_back({c.text, false});
        for (const auto& o : panel.options)
            if (o.value) switches.push_back({o.text, false});
    }
    return switches;
}

// The switch whose prefix starts the word, the longest where two do (-x! before
// -x, -tbd before -tb); nullptr for none.
const ValueSwitch* ValueSwitchOf(const std::string& letters)
{
    static const std::vector<ValueSwitch> switches = TableValueSwitches();
    const ValueSwitch* found = nullptr;
    for (const ValueSwitch& s : switches)
        if (letters.starts_with(s.prefix) && (!found || s.prefix.size() > found->prefix.size())) found = &s;
    return found;
}

// A choice of the Advanced page that a value switch's prefix starts: Prompt (-g?)
// beside a password, Today (-tb) beside a date.
bool IsFixedChoice(const std::string& letters)
{
    for (const auto& panel : AdvancedPanels)
        for (const auto& c : panel.choices)
            if (!c.value && SwitchStem(c.text) == letters) return true;
    return false;
}

std::string ValueItem(const ValueSwitch& s, const std::string& raw, const std::string& text)
{
    const std::string value = text.substr(s.prefix.size());
    if (s.strip && raw.find('"') == std::string::npos && UpperCase(value) == StripWord)
        return std::string(s.prefix) + std::string(StripWord) + ' ';
    return QuotedItem(s.prefix, value);
}

std::string LowerCasedOutsideQuotes(const std::string& line, const platform::CommandLineWord& word)
{
    std::string text;
    std::size_t at = word.start;
    for (const auto& [from, to] : word.unquoted) {
        text += line.substr(at, from - at) + AnsiLowerCase(line.substr(from, to - from));
        at = to;
    }
    return text + line.substr(at, word.end - at) + ' ';
}

std::string Item(const std::string& line, const platform::CommandLineWord& word)
{
    const std::string raw = line.substr(word.start, word.end - word.start);
    if (!IsFixedChoice(LowerCase(raw)))
        if (const ValueSwitch* s = ValueSwitchOf(LowerCase(word.text))) return ValueItem(*s, raw, word.text);
    return LowerCasedOutsideQuotes(line, word);
}

}  // namespace

std::string ReadSwitchSet(const std::string& written)
{
    std::string set;
    for (const platform::CommandLineWord& word : platform::CommandLineWords(written)) set += Item(written, word);
    return set;
}
