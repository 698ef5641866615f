#pragma once
// Files, folders and drives. Paths are POSIX paths: "/" between folder names.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The current folder as an absolute path; empty when it cannot be read.
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& folder);

// This system has one root and no drive letters: one drive, called C, which is
// always current, so that making a drive current changes nothing.
int DriveCount();
bool SetCurrentDrive(char letter);
char CurrentDrive();

bool FileExists(const std::string& path);       // a regular file (links followed)
bool DirectoryExists(const std::string& path);  // a folder (links followed)
bool DeleteFile(const std::string& path);       // files only, as on the original platform
bool CreateDirectory(const std::string& path);  // one level: the parent must exist

// The size of a regular file; -1 when there is none at that path.
std::int64_t FileSize(const std::string& path);

// TEMP, else TMPDIR, else /tmp (an empty variable counts as unset).
std::string TempDirectory();

// One entry of a folder. Attributes as the original platform's directory search
// reports them: read-only when the owner may not write, hidden for names beginning
// with "."; system and archive are never set here. Folders have size 0, as there.
struct DirEntry {
    std::string name;
    std::int64_t size;
    std::time_t modified;
    bool directory, readOnly, hidden, system, archive;
};

// The entries of a folder, links followed, in the order the file system gives,
// without "." and "..". Empty when the folder cannot be read; an entry that cannot be
// examined (a dangling link, a file removed meanwhile) is left out.
std::vector<DirEntry> ListDirectory(const std::string& folder);

// How a whole-file save ended.
enum class SaveResult {
    Saved,
    CannotCreate,  // nothing could be written: see SaveWholeFile
    Failed,        // a write, the flush to the disk, the close or the rename failed
};

// Replaces a file's whole content with text so that a failure never destroys it:
// the text goes to a new file in the same folder, every write, the flush to the
// disk and the close are checked, and only then is the new file renamed over the
// old one. On any failure the new file is removed and the old one stays byte for
// byte. A replaced file keeps its mode; a new file gets the mode a plain create
// gives (0666 less the umask). A link is followed: the file it leads to is
// replaced. CannotCreate, with nothing written, when an existing file may not be
// written or is no regular file (a folder), or when no file can be created in its
// folder.
SaveResult SaveWholeFile(const std::string& path, std::string_view text);

// Writes a file while readers that ask to deny writes are kept out, so that a reader
// polling for the file (CanOpenDenyingWrites) sees it only once it is complete.
// The file appears under its name already locked: it is written under a temporary
// name in the same folder and renamed over the target at once, so no reader can find
// it created but not yet locked. The lock holds across processes until close().
class ExclusiveWriter {
public:
    explicit ExclusiveWriter(const std::string& path);
    ~ExclusiveWriter();
    ExclusiveWriter(const ExclusiveWriter&) = delete;
    ExclusiveWriter& operator=(const ExclusiveWriter&) = delete;

    bool isOpen() const;
    bool write(std::string_view text);  // false when not open or not all was written
    void close();                       // releases the lock; closing twice is harmless

private:
    int fd_ = -1;
};

// True when the file exists and can be opened for reading while denying writes to
// others, that is, no ExclusiveWriter holds it.
bool CanOpenDenyingWrites(const std::string& path);

// Sleeps, or hands the time to the handler set by SetSleepHandler; an empty handler
// restores the real sleep. Lets tests go through timed steps without waiting.
void Sleep(int milliseconds);
void SetSleepHandler(std::function<void(int)> handler);

}  // namespace platform
