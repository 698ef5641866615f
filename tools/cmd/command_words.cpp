/*
 * Splits a command line into words as the interpreter does, finds command characters that stand
 * outside quotes, and compares words with keywords without regard to case. NextWord and
 * UnquotedSyntaxCharacter flip the quoted state at quotes alike, so they agree on what is quoted.
 */
#include "tools/cmd/command_words.h"

#include <cctype>

namespace cmd {
namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '=';
}

}  // namespace

std::optional<Word> NextWord(std::string_view line, std::size_t from) {
    std::size_t at = from;
    while (at < line.size() && IsSeparator(line[at])) {
        ++at;
    }
    if (at == line.size()) {
        return std::nullopt;
    }
    Word word;
    word.begin = at;
    bool quoted = false;
    // An unclosed quote carries the word to the end of the line: a"b c gives the single word ab c.
    for (; at < line.size() && (quoted || !IsSeparator(line[at])); ++at) {
        if (line[at] != '"') {
            word.text += line[at];
        } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
            word.text += '"';
            ++at;
        } else {
            quoted = !quoted;
        }
    }
    word.end = at;
    return word;
}

std::optional<char> UnquotedSyntaxCharacter(std::string_view line) {
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && std::string_view("&|<>^").find(c) != std::string_view::npos) {
            return c;
        }
    }
    return std::nullopt;
}

bool IsKeyword(std::string_view text, std::string_view keyword) {
    if (text.size() != keyword.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast to unsigned char keeps toupper defined for bytes above 127.
        if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(keyword[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace cmd
