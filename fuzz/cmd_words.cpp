// A command line as the command interpreter stand-in reads it: word after word
// to the end, and the search for command characters outside quotes.
#include <cstdlib>
#include <string_view>

#include "tools/cmd/command_words.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::size_t from = 0;
    while (const std::optional<cmd::Word> word = cmd::NextWord(line, from)) {
        // Each word lies inside the line, after the last one, so the reading ends.
        if (word->begin < from || word->end <= word->begin || word->end > line.size()) std::abort();
        if (word->text.size() > word->end - word->begin) std::abort();
        from = word->end;
    }
    cmd::UnquotedSyntaxCharacter(line);
    return 0;
}
