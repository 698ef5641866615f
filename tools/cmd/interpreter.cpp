#include "tools/cmd/interpreter.h"

#include <filesystem>
#include <iostream>

#include "platform/process.h"
#include "tools/cmd/command_words.h"
#include "tools/cmd/console.h"

namespace cmd {
namespace {

// As POSIX shells report it: exit codes have 8 bits, too few for the Windows code 9009.
constexpr int kNotFound = 127;
constexpr int kRefused = 1;

enum class Wait { ForExit, Detached };

// A program named without its ".EXE" is found with it, by the Windows program search:
// command lines name CMD and JAR32 so.
std::string FindProgram(const std::string& name) {
    const std::string found = platform::FindOnPath(name);
    if (!found.empty() || std::filesystem::path(name).has_extension()) {
        return found;
    }
    return platform::FindOnPath(name + ".EXE");
}

bool IsThisInterpreter(const std::string& path) {
    std::error_code error;
    return std::filesystem::equivalent(path, "/proc/self/exe", error);
}

int NotFound(const std::string& name) {
    std::cerr << "'" << name << "' is not recognized as an internal or external command,\n"
              << "operable program or batch file.\n";
    return kNotFound;
}

// The program's word names the file; the rest of the line, unchanged, is its
// command line, which the start splits as the program's run time would.
int RunProgram(std::string_view text, Wait wait) {
    const std::optional<Word> program = NextWord(text);
    if (!program) {
        return 0;
    }
    const std::string path = FindProgram(program->text);
    if (path.empty()) {
        return NotFound(program->text);
    }
    const std::string_view arguments = text.substr(program->end);
    if (wait == Wait::ForExit && IsThisInterpreter(path)) {
        const std::optional<Word> switchWord = NextWord(arguments);
        return switchWord ? RunSwitchAndLine(switchWord->text, arguments.substr(switchWord->end)) : 0;
    }
    const std::vector<std::string> args{path, std::string(arguments)};
    const platform::StartResult result =
        wait == Wait::ForExit ? platform::StartWait(args) : platform::StartDetached(args);
    if (result.code == -1) {
        return NotFound(program->text);
    }
    return result.code;
}

int RunStart(std::string_view text) {
    Wait wait = Wait::Detached;
    std::size_t at = 0;
    for (std::optional<Word> word = NextWord(text); word && word->text.starts_with('/'); word = NextWord(text, at)) {
        if (IsKeyword(word->text, "/WAIT")) {
            wait = Wait::ForExit;
        } else if (!IsKeyword(word->text, "/B")) {
            std::cerr << "Invalid switch - \"" << word->text << "\".\n";
            return kRefused;
        }
        at = word->end;
    }
    return RunProgram(text.substr(at), wait);
}

}  // namespace

int RunLine(std::string_view line) {
    if (const std::optional<char> syntax = UnquotedSyntaxCharacter(line)) {
        std::cerr << "This interpreter runs no command syntax: '" << *syntax << "' outside quotes.\n";
        return kRefused;
    }
    const std::optional<Word> first = NextWord(line);
    if (first && IsKeyword(first->text, "START")) {
        return RunStart(line.substr(first->end));
    }
    return RunProgram(line, Wait::ForExit);
}

int RunSwitchAndLine(std::string_view switchWord, std::string_view line) {
    if (IsKeyword(switchWord, "/C")) {
        return RunLine(line);
    }
    if (IsKeyword(switchWord, "/K")) {
        return RunKeepingConsole(std::string(line));
    }
    std::cerr << "Usage: CMD.EXE /C line | /K line\n";
    return kRefused;
}

}  // namespace cmd
