// A command line split into words the way a started child's run time splits it,
// and those words joined again as a start joins them; the line itself written as
// one quoted word, which the split must read back whole.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/process.h"

namespace {

// A word that the join and the split leave as it is: no blank, tab or quote to
// regroup it and no backslash that a quote could follow.
bool Plain(const std::string& word)
{
    return !word.empty() && word.find_first_of(" \t\"\\") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> words = platform::SplitCommandLine(line);
    const std::string joined = platform::JoinArguments(words);
    const std::vector<std::string> again = platform::SplitCommandLine(joined);
    if (std::all_of(words.begin(), words.end(), Plain) && again != words) std::abort();
    if (platform::SplitCommandLine(platform::QuotedWord(line)) != std::vector<std::string>{line}) std::abort();
    return 0;
}
