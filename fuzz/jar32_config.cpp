// The configuration file that JAR_CFG_FILE names, as the JAR32 stand-in reads it
// for each command it runs: the switches of the command's line applied before the
// command line's own.
#include <array>

#include "fuzz/support/input_file.h"
#include "platform/environment.h"
#include "tools/jar32/jar_error.h"
#include "tools/jar32/request.h"

namespace {

// Commands as Quib gives them, one in another case.
const std::array<std::vector<std::string>, 3> kCommandLines{{
    {"a", "archive.j32", "file.txt", "-r"},
    {"L", "archive.j32"},
    {"x", "archive.j32", "-o/out"},
}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    platform::SetEnv("JAR_CFG_FILE", fuzz::ScratchFolder() + "/JAR.CFG");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::WriteInput(fuzz::ScratchFolder() + "/JAR.CFG", data, size);
    for (const std::vector<std::string>& words : kCommandLines) {
        try {
            jar::ParseRequest(words);
        } catch (const jar::JarError&) {
            // A configured word that is no switch: the archiver's own error and exit code.
        }
    }
    return 0;
}
