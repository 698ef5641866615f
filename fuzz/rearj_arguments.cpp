// The command line the ReArj stand-in is started with, as the run time splits it
// into words, turned into the words the real converter takes. The archive, the
// last word, reaches it as it is; no switch is left that the converter refuses bare.
#include <algorithm>
#include <cstdlib>

#include "platform/process.h"
#include "tools/rearj/switch_translation.h"

namespace {

bool RefusedBare(const std::string& word)
{
    return word == "-b" || word == "-c" || word == "-w" || word == "-x";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> words =
        platform::SplitCommandLine(std::string(reinterpret_cast<const char*>(data), size));
    const rearj::Translation translation = rearj::TranslateArguments(words);
    if (words.empty()) {
        if (!translation.words.empty()) std::abort();
        return 0;
    }
    if (translation.words.empty() || translation.words.back() != words.back()) std::abort();
    if (std::any_of(translation.words.begin(), translation.words.end() - 1, RefusedBare)) std::abort();
    return 0;
}
