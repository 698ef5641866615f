#include "tools/rearj/switch_translation.h"

#include <array>
#include <string_view>

namespace rearj {
namespace {

enum class Bare {
    Drop,     // refused without a value; without one it means nothing
    Default,  // given the front-end's default value
};

struct BareRule {
    char letter;
    Bare rule;
    std::string_view value;
};

// The switches that the real converter refuses bare; every other switch passes as
// it is, with "-" for "/".
constexpr std::array<BareRule, 5> kBareRules{{
    {'b', Bare::Drop, ""},
    {'c', Bare::Drop, ""},
    {'l', Bare::Default, "ReArj.LOG"},
    {'w', Bare::Drop, ""},
    {'x', Bare::Drop, ""},
}};

bool IsSwitch(const std::string& word) {
    return word.size() >= 2 && (word[0] == '/' || word[0] == '-');
}

const BareRule* RuleFor(char letter) {
    for (const BareRule& rule : kBareRules) {
        if (rule.letter == letter) {
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

Translation TranslateArguments(const std::vector<std::string>& words) {
    Translation translation;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The front-end names the archive last; an absolute path there starts with
        // "/" too and must reach the converter as it is.
        const bool archive = i + 1 == words.size();
        if (archive || !IsSwitch(word)) {
            translation.words.push_back(word);
            translation.archives.push_back(word);
            continue;
        }
        std::string translated = "-" + word.substr(1);
        const BareRule* rule = translated.size() == 2 ? RuleFor(translated[1]) : nullptr;
        if (rule != nullptr && rule->rule == Bare::Drop) {
            continue;
        }
        if (rule != nullptr) {
            translated += rule->value;
        }
        translation.hasWorkFolder = translation.hasWorkFolder || translated[1] == 'w';
        translation.words.push_back(translated);
    }
    return translation;
}

}  // namespace rearj
