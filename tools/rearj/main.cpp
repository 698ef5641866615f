// ReArj.EXE stand-in: an adapter that runs the real converter of this system with
// the converter front-end's command line and "ReArj.CFG" from the adapter's folder.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_size_signal.h"
#include "tools/rearj/converter_run.h"

int main(int argc, char** argv) {
    platform::IgnoreFileSizeSignal();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return rearj::RunConverter(arguments, self.parent_path().string());
}
