#pragma once
// The /K form: the line runs in a console that stays open until the person leaves
// it, when a desktop terminal is there (DISPLAY set and x-terminal-emulator on the
// PATH); without one the line just runs. When the terminal fails before the line
// has begun inside it, the failure is reported on the error output and the line
// runs in this interpreter's own console, so the command still runs.
#include <string>

namespace cmd {

int RunKeepingConsole(const std::string& line);

}  // namespace cmd
