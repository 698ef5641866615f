#pragma once
// A write across the file size limit (ulimit -f) ends the process by default, before
// the writer can see it fail. Every writer here checks its writes, keeps the old file
// and reports the failure, as for a full disk; for that the write has to come back.
#include <spawn.h>

namespace platform {

// Called first thing by each program that writes files: from then on a write across
// the limit fails (EFBIG) instead of ending the process.
void IgnoreFileSizeSignal();

// The attributes of a spawn that gives the started program the default action of
// the file size signal back: an ignored signal is inherited, and the program, not
// written for it, would take a cut-off write for a whole one.
class FileSizeSignalByDefault {
public:
    FileSizeSignalByDefault();
    ~FileSizeSignalByDefault();
    FileSizeSignalByDefault(const FileSizeSignalByDefault&) = delete;
    FileSizeSignalByDefault& operator=(const FileSizeSignalByDefault&) = delete;

    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

}  // namespace platform
