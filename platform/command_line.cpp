// Joining an argument list into one command line and splitting it again into words
// by the Windows command-line rule, which JAR32 and every child started here read
// their words by.

#include "platform/process.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the run of backslashes at i into text; returns the position after it and
// after the literal quote that an odd run makes of the quote behind it.
std::size_t ReadBackslashes(const std::string& line, std::size_t i, std::string& text) {
    std::size_t end = i;
    while (end < line.size() && line[end] == '\\') ++end;
    const std::size_t run = end - i;
    const bool beforeQuote = end < line.size() && line[end] == '"';
    text.append(beforeQuote ? run / 2 : run, '\\');
    if (!beforeQuote || run % 2 == 0) return end;
    text += '"';
    return end + 1;
}

}  // namespace

CommandLineWord ReadCommandLineWord(const std::string& line, std::size_t from) {
    CommandLineWord word{{}, from, from, {}};
    std::size_t i = from;
    bool quoted = false;
    std::size_t plainFrom = from;
    const auto endPlain = [&](std::size_t at) {
        if (at > plainFrom) word.unquoted.emplace_back(plainFrom, at);
    };
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
        const char c = line[i];
        if (c == '\\') {
            i = ReadBackslashes(line, i, word.text);
        } else if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                word.text += '"';
                i += 2;
            } else {
                if (!quoted) endPlain(i);
                quoted = !quoted;
                plainFrom = ++i;
            }
        } else {
            word.text += c;
            ++i;
        }
    }
    if (!quoted) endPlain(i);
    word.end = i;
    return word;
}

std::vector<CommandLineWord> CommandLineWords(const std::string& line) {
    std::vector<CommandLineWord> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) return words;
        words.push_back(ReadCommandLineWord(line, i));
        i = words.back().end;
    }
}

std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    for (CommandLineWord& word : CommandLineWords(line)) words.push_back(std::move(word.text));
    return words;
}

std::string JoinArguments(const std::vector<std::string>& args) {
    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ' ';
        line += args[i];
    }
    return line;
}

std::string QuotedWord(const std::string& text) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : text) {
        if (c == '"') quoted.append(backslashes, '\\') += '"';
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    quoted.append(backslashes, '\\');
    return quoted + '"';
}

std::string WordOnLine(const std::string& text) {
    return text.find_first_of(" \t\",;=&|<>^") == std::string::npos ? text : QuotedWord(text);
}

}  // namespace platform
