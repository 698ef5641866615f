// Joining an argument list into one command line and splitting it again into words,
// as the original platform's spawn call and C run time do.

#include "platform/process.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t BackslashRun(const std::string& line, std::size_t from) {
    std::size_t end = from;
    while (end < line.size() && line[end] == '\\') ++end;
    return end - from;
}

// Reads one word starting at a non-blank position; returns the position after it.
std::size_t ReadWord(const std::string& line, std::size_t i, std::string& word) {
    bool quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
        const char c = line[i];
        if (c == '\\') {
            const std::size_t run = BackslashRun(line, i);
            i += run;
            const bool beforeQuote = i < line.size() && line[i] == '"';
            word.append(beforeQuote ? run / 2 : run, '\\');
            if (beforeQuote && run % 2 == 1) {
                word += '"';
                ++i;
            }
        } else if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                word += '"';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else {
            word += c;
            ++i;
        }
    }
    return i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i == line.size()) return words;
        std::string word;
        i = ReadWord(line, i, word);
        words.push_back(std::move(word));
    }
}

CommandLineWord ReadCommandLineWord(const std::string& line, std::size_t from) {
    CommandLineWord word{{}, 0};
    word.end = ReadWord(line, from, word.text);
    return word;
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
