#include "tools/cmd/console.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/environment.h"
#include "platform/process.h"
#include "tools/cmd/interpreter.h"

namespace cmd {
namespace {

// Carries the line into the interpreter started inside the terminal, so that no
// terminal's own argument handling can change it.
constexpr const char* kConsoleLineVariable = "CMD_STANDIN_CONSOLE_LINE";
constexpr const char* kTerminal = "x-terminal-emulator";

bool DesktopTerminalAvailable() {
    return !platform::GetEnv("DISPLAY").value_or("").empty() && !platform::FindOnPath(kTerminal).empty();
}

int RunInTerminal(const std::string& line) {
    platform::SetEnv(kConsoleLineVariable, line);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const platform::StartResult result = platform::StartWait({kTerminal, "-e", "\"" + self + "\"", "/K"});
    platform::SetEnv(kConsoleLineVariable, "");
    return result.code;
}

int RunAndWaitForThePerson(const std::string& line) {
    platform::SetEnv(kConsoleLineVariable, "");
    const int code = RunLine(line);
    std::cout << "\n[exit code " << code << "] Press Enter to close this window." << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    return code;
}

}  // namespace

int RunKeepingConsole(const std::string& line) {
    if (const std::optional<std::string> inside = platform::GetEnv(kConsoleLineVariable)) {
        return RunAndWaitForThePerson(*inside);
    }
    return DesktopTerminalAvailable() ? RunInTerminal(line) : RunLine(line);
}

}  // namespace cmd
