/*
 * Finds the switches configured for a command in the file that JAR_CFG_FILE names. Lines are
 * scanned up to the first section header, lines starting with ";" are skipped, and the last
 * matching OptionsForCommand line wins. Its text is split like a command line. When the variable
 * is unset or empty, or ReadRegularFile gives no text, no switches are added.
 */
#include "tools/jar32/config_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/environment.h"
#include "platform/process.h"
#include "platform/regular_file.h"

namespace jar {
namespace {

constexpr std::string_view kOptionsKey = "optionsforcommand";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The switches of the line when it is an OptionsForCommand line for the command.
std::optional<std::string> OptionsFor(std::string_view line, const std::string& command) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string key = Lower(Trim(line.substr(0, equals)));
    // The key must be the word followed by a blank. "OptionsForCommand  A" passes, while
    // "optionsforcommanda" is rejected.
    if (!key.starts_with(kOptionsKey) || key.size() == kOptionsKey.size() ||
        !std::isblank(static_cast<unsigned char>(key[kOptionsKey.size()]))) {
        return std::nullopt;
    }
    // Both sides are lowered, so the command matches in any case.
    if (Trim(std::string_view(key).substr(kOptionsKey.size())) != Lower(command)) {
        return std::nullopt;
    }
    return std::string(Trim(line.substr(equals + 1)));
}

}  // namespace

std::vector<std::string> ConfiguredSwitches(const std::string& command) {
    const std::string path = platform::GetEnv("JAR_CFG_FILE").value_or("");
    const std::optional<std::string> text = path.empty() ? std::nullopt : platform::ReadRegularFile(path);
    if (!text) {
        return {};
    }
    std::istringstream in(*text);
    std::string switches;
    for (std::string line; std::getline(in, line);) {
        const std::string_view text = Trim(line);
        // A section header ends the search, so lines below it are never read.
        if (text.starts_with('[')) {
            break;
        }
        if (text.starts_with(';')) {
            continue;
        }
        if (std::optional<std::string> options = OptionsFor(text, command)) {
            // A later matching line replaces an earlier one instead of adding to it.
            switches = *options;
        }
    }
    return platform::SplitCommandLine(switches);
}

}  // namespace jar
