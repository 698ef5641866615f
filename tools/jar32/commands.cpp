#include "tools/jar32/commands.h"

#include <array>
#include <string_view>

#include "tools/jar32/archive_access.h"

namespace jar {
namespace {

using ArchiveUse = ArchiveLock::Use;

struct CommandEntry {
    std::string_view word;
    ExitCode (*run)(const Request&);
    ArchiveUse archive;
};

constexpr std::array<CommandEntry, 20> kCommands{{
    {"a", AddFiles, ArchiveUse::Changes},
    {"ac", AddChapter, ArchiveUse::Changes},
    {"c", CommentArchive, ArchiveUse::Changes},
    {"d", DeleteFiles, ArchiveUse::Changes},
    {"da", DeleteAllFiles, ArchiveUse::Changes},
    {"dc", DeleteChapters, ArchiveUse::Changes},
    {"e", ExtractFiles, ArchiveUse::Reads},
    {"f", FreshenFiles, ArchiveUse::Changes},
    {"l", ListContents, ArchiveUse::Reads},
    {"lc", ListChapters, ArchiveUse::Reads},
    {"ls", ListShort, ArchiveUse::Reads},
    {"lt", ListTechnical, ArchiveUse::Reads},
    {"m", MoveFiles, ArchiveUse::Changes},
    {"rh", RecoverHeader, ArchiveUse::Reads},
    {"sl", ScanLocked, ArchiveUse::Reads},
    {"t", TestArchive, ArchiveUse::Reads},
    {"u", UpdateFiles, ArchiveUse::Changes},
    {"v", ListVerbose, ArchiveUse::Reads},
    {"x", ExtractFullPath, ArchiveUse::Reads},
    {"y", CopyArchive, ArchiveUse::Changes},
}};

// A run holds the archive locked from its read to its end, so that runs at the same
// time that change it each build on the one before, and none reads it half written.
ExitCode RunLocked(const CommandEntry& entry, const Request& request) {
    const ArchiveLock lock(request.archive, entry.archive);
    return entry.run(request);
}

}  // namespace

ExitCode RunCommand(const Request& request) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.word == request.command) {
            return RunLocked(entry, request);
        }
    }
    throw JarError(ExitCode::BadParameters, "Unknown command: " + request.command);
}

}  // namespace jar
