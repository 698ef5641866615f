/*
 * Carries out the test hooks at each start: the log line is appended before the forced exit is
 * read, so a run ended by force still leaves its line.
 */
#include "tools/jar32/test_hooks.h"

#include <charconv>
#include <fstream>

#include "platform/environment.h"

namespace jar {
namespace {

// Backslash, tab and line breaks escaped, so that fields split at tabs.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

void AppendLogLine(const std::string& logFile, const std::vector<std::string>& argv) {
    const std::optional<std::string> config = platform::GetEnv("JAR_CFG_FILE");
    // The line opens with "=" and the escaped JAR_CFG_FILE value, or "-" when that variable is
    // unset; each argument follows after a tab.
    std::string line = config ? "=" + Escaped(*config) : "-";
    for (const std::string& word : argv) {
        line += '\t' + Escaped(word);
    }
    std::ofstream(logFile, std::ios::app) << line << '\n';
}

}  // namespace

std::optional<int> RunTestHooks(const std::vector<std::string>& argv) {
    if (const std::optional<std::string> logFile = platform::GetEnv("JAR32_STANDIN_LOG")) {
        AppendLogLine(*logFile, argv);
    }
    const std::optional<std::string> forced = platform::GetEnv("JAR32_STANDIN_EXIT");
    int code = 0;
    // Only a leading integer counts: "3x" forces 3, while "x" or an out-of-range value forces
    // nothing.
    if (forced && std::from_chars(forced->data(), forced->data() + forced->size(), code).ec == std::errc()) {
        return code;
    }
    return std::nullopt;
}

}  // namespace jar
