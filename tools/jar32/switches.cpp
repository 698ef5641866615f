#include "tools/jar32/switches.h"

#include <array>
#include <string_view>

#include "tools/jar32/jar_error.h"

namespace jar {
namespace {

enum class Effect { None, Recurse, AssumeYes, FullPath, OutputFolder, CommentFile };

enum class Form {
    Exact,           // the whole word
    Value,           // the text followed by a value (possibly empty or NUL)
    AttributeBlock,  // the text followed by letter-digit pairs
    AnswerLetters,   // the text followed by the letters of the questions answered yes
};

struct SwitchEntry {
    std::string_view text;
    Form form;
    Effect effect;
};

// Every switch that the front-end writes, in its own order.
constexpr std::array<SwitchEntry, 78> kSwitches{{
    {"-hy", Form::Exact, Effect::None},
    {"-he", Form::Exact, Effect::None},
    {"-y", Form::Exact, Effect::AssumeYes},
    {"-r", Form::Exact, Effect::Recurse},
    {"-q", Form::Exact, Effect::None},
    {"-d", Form::Exact, Effect::None},
    {"-n", Form::Exact, Effect::None},
    {"-ha", Form::Exact, Effect::None},
    {"-hl", Form::Exact, Effect::None},
    {"-jf", Form::Exact, Effect::FullPath},
    {"-jr", Form::Exact, Effect::None},
    {"-hk", Form::Exact, Effect::None},
    {"-hx", Form::Exact, Effect::None},
    {"-jx", Form::Exact, Effect::None},
    {"-ho", Form::Exact, Effect::None},
    {"-jt", Form::Exact, Effect::None},
    {"-hb", Form::AttributeBlock, Effect::None},
    {"-f1", Form::Exact, Effect::None},
    {"-f2", Form::Exact, Effect::None},
    {"-b1", Form::Exact, Effect::None},
    {"-b0", Form::Exact, Effect::None},
    {"-u1", Form::Exact, Effect::None},
    {"-u2", Form::Exact, Effect::None},
    {"-hg0", Form::Exact, Effect::None},
    {"-hg1", Form::Exact, Effect::None},
    {"-ht0", Form::Exact, Effect::None},
    {"-ht1", Form::Exact, Effect::None},
    {"-s", Form::Exact, Effect::None},
    {"-s1", Form::Exact, Effect::None},
    {"-ju-", Form::Exact, Effect::None},
    {"-ju0", Form::Exact, Effect::None},
    {"-ju1", Form::Exact, Effect::None},
    {"-js-", Form::Exact, Effect::None},
    {"-js0", Form::Exact, Effect::None},
    {"-js1", Form::Exact, Effect::None},
    {"-jl", Form::Exact, Effect::None},
    {"-jl1", Form::Exact, Effect::None},
    {"-jl2", Form::Exact, Effect::None},
    {"-m1", Form::Exact, Effect::None},
    {"-m2", Form::Exact, Effect::None},
    {"-m3", Form::Exact, Effect::None},
    {"-m4", Form::Exact, Effect::None},
    {"-hf-", Form::Exact, Effect::None},
    {"-hf", Form::Exact, Effect::None},
    {"-hf1", Form::Exact, Effect::None},
    {"-hf2", Form::Exact, Effect::None},
    {"-hf3", Form::Exact, Effect::None},
    {"-o", Form::Value, Effect::OutputFolder},
    {"-w", Form::Value, Effect::None},
    {"-l", Form::Value, Effect::None},
    {"-z", Form::Value, Effect::CommentFile},
    {"-hz", Form::Value, Effect::None},
    {"-jz", Form::Value, Effect::None},
    {"-jy", Form::AnswerLetters, Effect::None},
    {"-g?", Form::Exact, Effect::None},
    {"-g", Form::Value, Effect::None},
    {"-jg-", Form::Exact, Effect::None},
    {"-jg?", Form::Exact, Effect::None},
    {"-jg", Form::Value, Effect::None},
    {"-x!", Form::Value, Effect::None},
    {"-x", Form::Value, Effect::None},
    {"-jb", Form::Value, Effect::None},
    {"-tbd", Form::Value, Effect::None},
    {"-tb", Form::Value, Effect::None},
    {"-ta", Form::Value, Effect::None},
    {"-va", Form::Exact, Effect::None},
    {"-v360", Form::Exact, Effect::None},
    {"-v720", Form::Exact, Effect::None},
    {"-v1200", Form::Exact, Effect::None},
    {"-v1440", Form::Exact, Effect::None},
    {"-vs", Form::Value, Effect::None},
    {"-vt", Form::Exact, Effect::None},
    {"-vb", Form::Exact, Effect::None},
    {"-vc", Form::Value, Effect::None},
    {"-ve", Form::Exact, Effect::None},
}};

bool ValidAttributePairs(std::string_view pairs) {
    if (pairs.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        if (std::string_view("adhrs").find(pairs[i]) == std::string_view::npos ||
            (pairs[i + 1] != '0' && pairs[i + 1] != '1')) {
            return false;
        }
    }
    return true;
}

bool Matches(const SwitchEntry& entry, std::string_view word) {
    switch (entry.form) {
        case Form::Exact:
            return word == entry.text;
        case Form::Value:
            return word.starts_with(entry.text);
        case Form::AttributeBlock:
            return word.starts_with(entry.text) && ValidAttributePairs(word.substr(entry.text.size()));
        case Form::AnswerLetters:
            return word.starts_with(entry.text) &&
                   word.find_first_not_of("cdknorv", entry.text.size()) == std::string_view::npos;
    }
    return false;
}

const SwitchEntry* FindSwitch(std::string_view word) {
    for (const SwitchEntry& entry : kSwitches) {
        if (Matches(entry, word)) {
            return &entry;
        }
    }
    return nullptr;
}

void Apply(Effect effect, const std::string& value, Options& options) {
    switch (effect) {
        case Effect::None:
            break;
        case Effect::Recurse:
            options.recurse = true;
            break;
        case Effect::AssumeYes:
            options.assumeYes = true;
            break;
        case Effect::FullPath:
            options.fullPath = true;
            break;
        case Effect::OutputFolder:
            options.outputFolder = value;
            break;
        case Effect::CommentFile:
            options.commentFile = value;
            break;
    }
}

}  // namespace

bool IsSwitchWord(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

void ApplySwitches(const std::vector<std::string>& words, Options& options) {
    for (const std::string& word : words) {
        const SwitchEntry* entry = FindSwitch(word);
        if (entry == nullptr) {
            throw JarError(ExitCode::BadParameters, "Unknown switch: " + word);
        }
        Apply(entry->effect, word.substr(entry->text.size()), options);
    }
}

}  // namespace jar
