#pragma once
// Turns the converter's command line as the front-end writes it ("/" switches, bare
// switches with a default meaning) into words that the real converter of this
// system accepts ("-" switches; bare -x, -w, -b and -c refused there). The last
// word is the archive and is never taken for a switch.
#include <string>
#include <vector>

namespace rearj {

struct Translation {
    std::vector<std::string> words;
    std::vector<std::string> archives;  // the words that are no switch, the last one included
    bool hasWorkFolder = false;         // a -w with a folder was given
};

Translation TranslateArguments(const std::vector<std::string>& words);

}  // namespace rearj
