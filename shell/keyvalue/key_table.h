#pragma once
// A file's key names and what each sets, as one constant table read by one loop:
// every name the key holds applies its action, in table order, each test on its
// own.
#include <optional>
#include <span>
#include <string>

#include "shell/keyvalue/key_value.h"
#include "shell/keyvalue/text_file.h"

namespace keyvalue {

template <class Target>
struct KeyAction {
    const char* name;  // upper case; the empty name is held by every key
    void (*apply)(Target& target, const Setting& setting);
};

template <class Target>
void ApplySetting(std::span<const KeyAction<Target>> table, Target& target, const Setting& setting)
{
    for (const KeyAction<Target>& action : table)
        if (KeyHolds(setting, action.name)) action.apply(target, setting);
}

// Reads the file's lines into target; lines without "=" are passed over.
// Nothing when the file cannot be opened; otherwise the result of closing it.
template <class Target>
std::optional<int> ReadSettings(const std::string& path, std::span<const KeyAction<Target>> table, Target& target)
{
    return ReadTextPieces(path, [&](const std::string& line) {
        if (const std::optional<Setting> setting = SplitSetting(line)) ApplySetting(table, target, *setting);
    });
}

}  // namespace keyvalue
