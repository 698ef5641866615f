// JAR32.EXE stand-in: a small archiver with chapters, driven as
//   JAR32.EXE command archive [masks | !listfile ...] [switches...]
#include <iostream>
#include <string>
#include <vector>

#include "platform/file_size_signal.h"
#include "tools/jar32/commands.h"
#include "tools/jar32/request.h"
#include "tools/jar32/test_hooks.h"

namespace {

constexpr const char* kUsage =
    "Usage: JAR32.EXE command archive [masks | !listfile] [switches]\n"
    "Commands: a ac c d da dc e f l lc ls lt m rh sl t u v x y\n";

// argv holds the program name first; with fewer than two words the usage is printed and the run
// ends with 0.
int Run(const std::vector<std::string>& argv) {
    if (argv.size() < 2) {
        std::cout << kUsage;
        return 0;
    }
    try {
        // The program name is dropped because ParseRequest takes the command as its first word.
        const jar::Request request = jar::ParseRequest({argv.begin() + 1, argv.end()});
        return static_cast<int>(jar::RunCommand(request));
    } catch (const jar::JarError& error) {
        std::cerr << error.what() << '\n';
        // A JarError ends the run with its own code; any other standard exception ends with Fatal
        // (2).
        return static_cast<int>(error.code());
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return static_cast<int>(jar::ExitCode::Fatal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::IgnoreFileSizeSignal();
    const std::vector<std::string> words(argv, argv + argc);
    if (const std::optional<int> forced = jar::RunTestHooks(words)) {
        return *forced;
    }
    return Run(words);
}
