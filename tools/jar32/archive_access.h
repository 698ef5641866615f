#pragma once
// Loading, saving and locking the archive a request names.
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/request.h"

namespace jar {

std::int64_t Now();

// A new, empty archive when none exists yet.
Archive LoadOrCreateArchive(const Request& request);

// Trims the chapter ranges, stamps the archive as modified, seals its data under
// the request's password and writes it, with the file time -s or -s1 asks; with
// -jt the written archive is tested.
void SaveArchive(const Request& request, Archive& archive);

// Holds the archive locked against every other run that changes it, from before it
// is read until the holder ends, so that each change is made to what the run
// before it left and none is lost. Where no archive exists yet, a run that changes
// it holds its folder instead, until the first run has made it. A run that only
// reads shares its lock with other readers, so that it never reads an archive that
// is being written where it stands (one written in place). A file system without
// locks leaves the runs unlocked.
class ArchiveLock {
public:
    enum class Use { Reads, Changes };
    ArchiveLock(const std::string& archive, Use use);
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

private:
    int fd_ = -1;
};

// Where the name leads, every link followed, as one absolute path, also for a name
// that does not exist yet: two names of one file compare equal.
std::filesystem::path RealPath(const std::string& path);

// True when path is a file that the writer of the archive makes beside it before
// the archive takes its name (left there when a run was cut short): such a file is
// never archived.
bool IsNewFileOfArchive(const std::string& archive, const std::string& path);

}  // namespace jar
