#pragma once
// A file's keys as one constant table that both its writer and its reader walk:
// the writer writes each key exactly as the table gives it, in table order; the
// reader tests every line's key against every name, in table order, each test on
// its own, comparing in upper case.
#include <optional>
#include <span>
#include <string>

#include "common/keyvalue/key_value.h"
#include "common/keyvalue/text_file.h"
#include "vcl/sysutils_strings.h"

namespace keyvalue {

template <class Target>
struct KeyRule {
    // As the file writes it. The empty key is held by every line's key, so its
    // rule reads every setting line.
    const char* key;
    // The value to write; a rule without one is read only.
    std::string (*write)(const Target& target);
    // What the value sets; a rule without one is written only.
    void (*read)(Target& target, const Setting& setting);
};

// "key=value" lines of every written rule, in table order.
template <class Target>
std::string SettingLines(std::span<const KeyRule<Target>> table, const Target& target)
{
    std::string text;
    for (const KeyRule<Target>& rule : table)
        if (rule.write) text += SettingLine(rule.key, rule.write(target));
    return text;
}

template <class Target>
void ApplySetting(std::span<const KeyRule<Target>> table, Target& target, const Setting& setting)
{
    for (const KeyRule<Target>& rule : table)
        if (rule.read && KeyHolds(setting, UpperCase(rule.key).c_str())) rule.read(target, setting);
}

// Reads the file's lines into target; lines without "=" are passed over.
// Nothing when the file cannot be opened; otherwise the result of closing it.
template <class Target>
std::optional<int> ReadSettings(const std::string& path, std::span<const KeyRule<Target>> table, Target& target)
{
    return ReadTextPieces(path, [&](const std::string& line) {
        if (const std::optional<Setting> setting = SplitSetting(line)) ApplySetting(table, target, *setting);
    });
}

}  // namespace keyvalue
