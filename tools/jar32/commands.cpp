#include "tools/jar32/commands.h"

#include <array>
#include <string_view>

namespace jar {
namespace {

struct CommandEntry {
    std::string_view word;
    ExitCode (*run)(const Request&);
};

constexpr std::array<CommandEntry, 20> kCommands{{
    {"a", AddFiles},
    {"ac", AddChapter},
    {"c", CommentArchive},
    {"d", DeleteFiles},
    {"da", DeleteAllFiles},
    {"dc", DeleteChapters},
    {"e", ExtractFiles},
    {"f", FreshenFiles},
    {"l", ListContents},
    {"lc", ListChapters},
    {"ls", ListShort},
    {"lt", ListTechnical},
    {"m", MoveFiles},
    {"rh", RecoverHeader},
    {"sl", ScanLocked},
    {"t", TestArchive},
    {"u", UpdateFiles},
    {"v", ListVerbose},
    {"x", ExtractFullPath},
    {"y", CopyArchive},
}};

}  // namespace

ExitCode RunCommand(const Request& request) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.word == request.command) {
            return entry.run(request);
        }
    }
    throw JarError(ExitCode::BadParameters, "Unknown command: " + request.command);
}

}  // namespace jar
