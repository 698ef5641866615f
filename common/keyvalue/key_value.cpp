/*
 * Splits key=value lines into upper-cased parts and builds the lines written back. Names and YES
 * match as substrings, so KeyHolds and IsYes accept them anywhere in the key or value.
 */
#include "common/keyvalue/key_value.h"

#include "vcl/sysutils.h"

namespace keyvalue {

std::optional<Setting> SplitSetting(const std::string& line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string written = Trim(line.substr(equals + 1));
    // Only the value is trimmed: 'FormLeft = 12' gives key 'FORMLEFT ' and value '12'. Any '='
    // after the first stays in the value.
    return Setting{AnsiUpperCase(line.substr(0, equals)), AnsiUpperCase(written), written};
}

bool KeyHolds(const Setting& setting, const char* name)
{
    return setting.key.find(name) != std::string::npos;
}

bool IsYes(const std::string& value)
{
    return value.find("YES") != std::string::npos;
}

int ToInteger(const std::string& value)
{
    return StrToInt(value);
}

std::string YesNo(bool value)
{
    return value ? "Yes" : "No";
}

std::string SettingLine(const std::string& key, const std::string& value)
{
    return key + "=" + value + "\n";
}

std::string YesNoLine(const std::string& key, bool value)
{
    return SettingLine(key, YesNo(value));
}

std::string NumberLine(const std::string& key, int value)
{
    return SettingLine(key, IntToStr(value));
}

}  // namespace keyvalue
