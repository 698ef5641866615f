#pragma once
// Files, folders and drives. Paths are POSIX paths: "/" between folder names.

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileBeside;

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

// Writes a file that no reader finds before it is complete, so that a reader
// polling for the file (CanOpenDenyingWrites, or a plain open) sees it only whole.
// It is written under a new name in the same folder and put in place by close()
// (or the end of the writer), taken to the disk first; until then a file already
// there stays as it was, and a writer whose write failed removes its new file and
// leaves that one so.
// A link at the target is replaced by the file, not followed. The new file gets the
// mode a plain create gives (0666 less the umask).
class ExclusiveWriter {
public:
    explicit ExclusiveWriter(const std::string& path);
    ~ExclusiveWriter();  // closes, as close() does
    ExclusiveWriter(const ExclusiveWriter&) = delete;
    ExclusiveWriter& operator=(const ExclusiveWriter&) = delete;

    bool isOpen() const;
    bool write(std::string_view text);  // false when not open or not all was written
    // Puts the file in place when every write went through; true when it is there.
    // False when it was not open, a write failed or it could not be put in place: the
    // file there before stays byte for byte. Closing twice is harmless.
    bool close();

private:
    std::unique_ptr<FileBeside> file_;
    bool failed_ = false;
};

// True when a regular file exists there and can be opened for reading while denying
// writes to others, that is, no program holds it locked for writing. Anything but a
// regular file is none to open, and the try never waits.
bool CanOpenDenyingWrites(const std::string& path);

// Sleeps, or hands the time to the handler set by SetSleepHandler; an empty handler
// restores the real sleep. Lets tests go through timed steps without waiting.
void Sleep(int milliseconds);
void SetSleepHandler(std::function<void(int)> handler);

}  // namespace platform
