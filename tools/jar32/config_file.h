#pragma once
// The configuration file that JAR_CFG_FILE names: of its lines, the archiver
// applies "OptionsForCommand <command>=<switches>" for the command being run.
#include <string>
#include <vector>

namespace jar {

// The switch words of the last such line for the command (the word compared
// without regard to case), split as a command line is split. Empty when the
// variable is unset or empty, the file cannot be read, or no line names the command.
// Lines starting with ";" are comments; reading stops at the first special section
// ("[name]"), since sections are chosen by a variable this archiver does not read.
std::vector<std::string> ConfiguredSwitches(const std::string& command);

}  // namespace jar
