#pragma once
// The key=value lines that the state, configuration and setup files share.
//
// Writing: the key as its file gives it, "=", the value, a line break; booleans
// as "Yes" or "No". Reading: each line is upper-cased and split at its first "=";
// the key keeps whatever stands before it, the value is trimmed; a known key name
// matches wherever it occurs inside the key.
#include <optional>
#include <string>

namespace keyvalue {

struct Setting {
    std::string key;      // upper case, untrimmed: a leading ";" or blank stays
    std::string value;    // upper case, trimmed
    std::string written;  // trimmed, in the case the file holds it
};

// Nothing for a line without "=": comment lines, rulers and empty lines.
std::optional<Setting> SplitSetting(const std::string& line);

// Whether the key holds the (upper-case) name anywhere.
bool KeyHolds(const Setting& setting, const char* name);

// A boolean setting is true when its value contains "YES" anywhere.
bool IsYes(const std::string& value);

// The value as a signed decimal; the platform's conversion error otherwise.
int ToInteger(const std::string& value);

std::string YesNo(bool value);

// "key=value" and the line break.
std::string SettingLine(const std::string& key, const std::string& value);
std::string YesNoLine(const std::string& key, bool value);
std::string NumberLine(const std::string& key, int value);

}  // namespace keyvalue
