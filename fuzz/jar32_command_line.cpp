// The command line the JAR32 stand-in is started with, as the run time splits it
// into words: the command, the archive, the selection and the switches anywhere
// after the command. The archive is always a word that is no switch.
#include <cstdlib>

#include "platform/process.h"
#include "tools/jar32/jar_error.h"
#include "tools/jar32/request.h"
#include "tools/jar32/switches.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> words =
        platform::SplitCommandLine(std::string(reinterpret_cast<const char*>(data), size));
    if (words.empty()) return 0;
    try {
        const jar::Request request = jar::ParseRequest(words);
        if (jar::IsSwitchWord(request.archive)) std::abort();
    } catch (const jar::JarError&) {
        // No archive, or a word that is no switch: the archiver's own error and exit code.
    }
    return 0;
}
