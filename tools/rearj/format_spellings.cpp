#include "tools/rearj/format_spellings.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace rearj {
namespace {

// The lines after a block's name: the pack command, the unpack command, the flags.
constexpr std::size_t kLinesAfterName = 3;
// Mixed spellings are made of the first letters only: format names are extensions,
// a few letters long, and the converter reads few blocks anyway.
constexpr std::size_t kMostLettersMixed = 16;

struct Block {
    std::string name;
    std::string lines;  // the lines after the name, each with its line end
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1);
        lines.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
    return lines;
}

std::string WithoutLineEnd(const std::string& line) {
    return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
}

// A line that starts with neither a blank nor "VIRUS" names a block, whose lines
// follow it whatever they hold. Nothing when a block is cut short by the end of the
// file: the converter would read the blocks added after it as its lines.
std::vector<Block> Blocks(const std::string& configuration) {
    const std::vector<std::string> lines = Lines(configuration);
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string name = WithoutLineEnd(lines[i]);
        if (name.empty() || name[0] == ' ' || name[0] == '\t' || name.starts_with("VIRUS")) {
            continue;
        }
        Block block{name, ""};
        std::size_t taken = 0;
        for (; taken < kLinesAfterName && i + 1 < lines.size(); ++taken) {
            block.lines += WithoutLineEnd(lines[++i]) + "\n";
        }
        if (taken < kLinesAfterName) {
            return {};
        }
        blocks.push_back(block);
    }
    return blocks;
}

bool SameLetters(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string InCase(std::string text, bool upper) {
    for (char& c : text) {
        const auto letter = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(letter) : std::tolower(letter));
    }
    return text;
}

// The extension of an archive, as spelled there, when it is the name of the block
// in another case.
std::string SpellingIn(const std::string& archive, const Block& block) {
    const std::string base = archive.substr(archive.rfind('/') + 1);
    if (base.size() <= block.name.size() || base[base.size() - block.name.size() - 1] != '.') {
        return "";
    }
    const std::string extension = base.substr(base.size() - block.name.size());
    return SameLetters(extension, block.name) ? extension : "";
}

// Mix number `mix`: the n-th letter of the name upper-cased when bit n is set.
std::string Mixed(const std::string& name, std::size_t mix) {
    std::string spelling = InCase(name, false);
    std::size_t letter = 0;
    for (char& c : spelling) {
        if (std::isalpha(static_cast<unsigned char>(c)) && letter < kMostLettersMixed) {
            if ((mix >> letter++) & 1U) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
    }
    return spelling;
}

std::size_t MixCount(const std::string& name) {
    const auto letters = static_cast<std::size_t>(
        std::ranges::count_if(name, [](unsigned char c) { return std::isalpha(c) != 0; }));
    return std::size_t{1} << std::min(letters, kMostLettersMixed);
}

class Repeater {
public:
    explicit Repeater(const std::vector<Block>& blocks) {
        for (const Block& block : blocks) {
            names_.insert(block.name);
        }
    }
    bool Full() const { return names_.size() >= kFormatsRead; }
    void Add(const Block& block, const std::string& spelling) {
        if (Full() || spelling.empty() || !names_.insert(spelling).second) {
            return;
        }
        text_ += spelling + "\n" + block.lines;
    }
    const std::string& Text() const { return text_; }

private:
    std::set<std::string> names_;
    std::string text_;
};

}  // namespace

std::string WithOtherSpellings(const std::string& configuration, const std::vector<std::string>& archives) {
    const std::vector<Block> blocks = Blocks(configuration);
    Repeater repeater(blocks);
    for (const std::string& archive : archives) {
        for (const Block& block : blocks) {
            repeater.Add(block, SpellingIn(archive, block));
        }
    }
    for (const bool upper : {false, true}) {
        for (const Block& block : blocks) {
            repeater.Add(block, InCase(block.name, upper));
        }
    }
    for (const Block& block : blocks) {
        for (std::size_t mix = 0; mix < MixCount(block.name) && !repeater.Full(); ++mix) {
            repeater.Add(block, Mixed(block.name, mix));
        }
    }
    std::string text = configuration;
    if (!text.empty() && !text.ends_with('\n') && !repeater.Text().empty()) {
        text += '\n';
    }
    return text + repeater.Text();
}

}  // namespace rearj
