#pragma once
// Hooks by which tests script the archiver, like the fake-process helpers of
// process tests:
//   JAR32_STANDIN_LOG=<file>  every start appends one line to the file (format in
//                             tools/README.md)
//   JAR32_STANDIN_EXIT=<n>    the run ends at once with exit code n, doing nothing
#include <optional>
#include <string>
#include <vector>

namespace jar {

// Runs the hooks for this start; the forced exit code when one is set.
std::optional<int> RunTestHooks(const std::vector<std::string>& argv);

}  // namespace jar
