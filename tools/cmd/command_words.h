#pragma once
// How the command interpreter reads its command line: words end at a blank, tab,
// ",", ";" or "=" outside double quotes; double quotes pair one by one, each pair
// enclosing a quoted part, and are not part of the word; inside quotes every
// character is text, so a quoted path with blanks, "&" or other command characters
// is one word. Two quotes inside a quoted part stand for one quote of the word, so
// a name holding a quote is written with it twice and keeps the pairing. A
// backslash is text like any other character: it escapes nothing here.
#include <optional>
#include <string>
#include <string_view>

namespace cmd {

struct Word {
    std::string text;       // quotes removed
    std::size_t begin = 0;  // offset of the word's first character in the line
    std::size_t end = 0;    // offset just after the word
};

// The first word at or after `from`; nothing when only separators remain.
std::optional<Word> NextWord(std::string_view line, std::size_t from = 0);

// The first of the command characters & | < > ^ that stands outside quotes:
// the interpreter would take it as syntax (chaining, pipes, redirection, escapes).
std::optional<char> UnquotedSyntaxCharacter(std::string_view line);

// Text compared with an interpreter keyword or switch, without regard to case.
bool IsKeyword(std::string_view text, std::string_view keyword);

}  // namespace cmd
