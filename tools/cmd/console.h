#pragma once
// The /K form: the line runs in a console that stays open until the person leaves
// it, when a desktop terminal is there (DISPLAY set and x-terminal-emulator on the
// PATH); without one the line just runs.
#include <string>

namespace cmd {

int RunKeepingConsole(const std::string& line);

}  // namespace cmd
