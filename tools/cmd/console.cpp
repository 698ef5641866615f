#include "tools/cmd/console.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "tools/cmd/interpreter.h"

namespace cmd {
namespace {

// Carries the line into the interpreter started inside the terminal, so that no
// terminal's own argument handling can change it.
constexpr const char* kConsoleLineVariable = "CMD_STANDIN_CONSOLE_LINE";
// Names a file that the interpreter inside the terminal removes as it begins: a
// terminal's exit status does not tell whether it ran its command, the file does.
constexpr const char* kStartMarkerVariable = "CMD_STANDIN_CONSOLE_STARTED";
constexpr const char* kTerminal = "x-terminal-emulator";

bool DesktopTerminalAvailable() {
    return !platform::GetEnv("DISPLAY").value_or("").empty() && !platform::FindOnPath(kTerminal).empty();
}

// The marker file of one terminal run, removed at the end of the run.
class StartMarker {
public:
    StartMarker() {
        std::string pattern = platform::TempDirectory() + "/cmd-console-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd >= 0) {
            close(fd);
            path_ = pattern;
        }
    }
    ~StartMarker() {
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
    StartMarker(const StartMarker&) = delete;
    StartMarker& operator=(const StartMarker&) = delete;

    const std::string& path() const { return path_; }
    // Without a marker file nothing tells a failed terminal from one that ran the
    // line, and the line must never run twice: the terminal is then taken as started.
    bool LineBegan() const { return path_.empty() || !std::filesystem::exists(path_); }

private:
    std::string path_;
};

int RunInTerminal(const std::string& line) {
    const StartMarker marker;
    platform::SetEnv(kConsoleLineVariable, line);
    platform::SetEnv(kStartMarkerVariable, marker.path());
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const platform::StartResult result = platform::StartWait({kTerminal, "-e", "\"" + self + "\"", "/K"});
    platform::SetEnv(kConsoleLineVariable, "");
    platform::SetEnv(kStartMarkerVariable, "");
    // A terminal that hands its command to a running server ends at once with 0.
    if (result.code == 0 || marker.LineBegan()) {
        return result.code;
    }
    std::cerr << "The desktop terminal " << kTerminal << " did not start (exit status " << result.code
              << "); the line runs in this console.\n";
    return RunLine(line);
}

int RunAndWaitForThePerson(const std::string& line) {
    if (const std::optional<std::string> marker = platform::GetEnv(kStartMarkerVariable)) {
        std::error_code error;
        std::filesystem::remove(*marker, error);
    }
    platform::SetEnv(kConsoleLineVariable, "");
    platform::SetEnv(kStartMarkerVariable, "");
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
