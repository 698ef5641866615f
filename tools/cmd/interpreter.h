#pragma once
// The command lines the interpreter runs:
//   START [/B] [/WAIT] program [arguments]   started, waited for only with /WAIT
//   program [arguments]                      started and waited for
// A program that is this interpreter itself takes its /C or /K line in the same
// process, so the line reaches it unchanged. Variables (%NAME%) are not expanded,
// and command syntax outside quotes is refused rather than run.
#include <string>
#include <string_view>

namespace cmd {

// The exit status: the program's exit code, 0 for a program started without
// waiting, 127 when no program of that name is found, 1 for a line refused.
int RunLine(std::string_view line);

// /C or /K followed by a line, as the interpreter's own command line gives them.
int RunSwitchAndLine(std::string_view switchWord, std::string_view line);

}  // namespace cmd
