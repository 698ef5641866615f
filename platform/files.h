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

class Replacement;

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
bool DeleteFile(const std::string& path);       // files only: a Windows file delete never removes a folder
bool CreateDirectory(const std::string& path);  // one level: the parent must exist

// The size of a regular file; -1 when there is none at that path.
std::int64_t FileSize(const std::string& path);

// TEMP, else TMPDIR, else /tmp (an empty variable counts as unset).
std::string TempDirectory();

// One entry of a folder, with the attributes a Windows directory search reports,
// read from what this system keeps: read-only when the owner may not write, hidden
// for names beginning with "."; system and archive are never set. Folders have
// size 0, as a directory search gives them.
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

// How a write of a whole file ended, and the system's error number of the step
// that failed, so that the person can be told why.
enum class SaveOutcome {
    Saved,
    CannotCreate,  // nothing written: no file can be made in the folder (missing,
                   // not writable), or what stands at the name is no regular file
                   // (a folder, a FIFO, a device) or may not be written
    UnsafeLink,    // nothing written: the name leads through a link that another
                   // user made in a shared folder, which is not followed
    Failed,        // a write, the flush to the disk, the close or the rename failed
};

struct SaveResult {
    static const SaveResult Saved, CannotCreate, UnsafeLink, Failed;

    SaveOutcome outcome;
    int error;  // errno of the failed step; 0 when saved or when no call failed

    // Results compare by outcome: the error number only says more about a failure.
    friend constexpr bool operator==(const SaveResult& a, const SaveResult& b) { return a.outcome == b.outcome; }
};

inline constexpr SaveResult SaveResult::Saved{SaveOutcome::Saved, 0};
inline constexpr SaveResult SaveResult::CannotCreate{SaveOutcome::CannotCreate, 0};
inline constexpr SaveResult SaveResult::UnsafeLink{SaveOutcome::UnsafeLink, 0};
inline constexpr SaveResult SaveResult::Failed{SaveOutcome::Failed, 0};

// The same outcome with the error number of the call that failed.
constexpr SaveResult WithError(SaveResult result, int error) { return {result.outcome, error}; }

// True when the file could be created, whether or not a later step failed.
constexpr bool Created(const SaveResult& result) {
    return result == SaveResult::Saved || result == SaveResult::Failed;
}

// Why a save failed, in the words a person reads after "Cannot write NAME: ": the
// system's own text for its error number in English ("No space left on device",
// "Permission denied"), or that the name leads through another user's link in a
// shared folder. Empty for a save that went through.
std::string SaveFailureReason(const SaveResult& result);

// The one writer of whole files: whatever it writes reaches its name only whole,
// and until then the file there stays as it was. The text mostly goes to a new file
// of its own in the same folder, named for the file it is for (a dot, the target's
// name cut short, a random part) and made anew, so no name planted beforehand can
// redirect it; every write and the close are checked, and only then does the new
// file take the name. A writer given up (a failed write, or one never closed) removes
// its new file and leaves the old one byte for byte.
// A replaced file keeps its mode, owner, group, access control list and extended
// attributes; where the new file cannot have them all, or the old file has further
// hard links, or no file can be made in its folder, the old file is written in place
// instead, its content kept aside and put back when any step fails (see
// replacement.h for which way each case takes). A new file gets the mode a plain
// create gives (0666 less the umask) and takes its name only while the name is free,
// never replacing what came there meanwhile. Links are followed to the file they lead
// to, which is the one written, and stay as they are; a link in a shared folder (one
// that all users may write, with the sticky bit) is followed only when it belongs to
// this user or to the folder's owner, as the system's own protection of such folders
// has it.
class WholeFileWriter {
public:
    // ToDisk takes the file to the disk before it is put in place, so that not even
    // a crash destroys the old one; Lazily leaves that to the system, for a file that
    // is written again when it is lost.
    enum class Flush { ToDisk, Lazily };

    explicit WholeFileWriter(const std::string& path, Flush flush = Flush::ToDisk);
    ~WholeFileWriter();  // a writer not closed puts nothing in place
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool isOpen() const;
    bool write(std::string_view text);  // false when not open or not all was written
    // Puts the file in place when every write went through; true when it is there.
    // False when it was not open, a write failed or it could not be put in place: the
    // file there before stays byte for byte. Closing twice is harmless.
    bool close();
    // How the write stands: Saved while every step went through, else why not.
    SaveResult result() const { return result_; }

private:
    std::unique_ptr<Replacement> file_;
    Flush flush_;
    SaveResult result_;
};

// True when name is one the writer above gives the new file it makes for target:
// such a file beside target is what a write cut short by a crash left.
bool IsNewFileNameFor(const std::string& name, const std::string& target);

// Replaces a file's whole content with text, or creates it, through the writer
// above, taken to the disk.
SaveResult SaveWholeFile(const std::string& path, std::string_view text);

// True when a regular file exists there and can be opened for reading while denying
// writes to others, that is, no program holds it locked for writing. Anything but a
// regular file is none to open, and the try never waits. (regular_file.cpp)
bool CanOpenDenyingWrites(const std::string& path);

// Sleeps, or hands the time to the handler set by SetSleepHandler; an empty handler
// restores the real sleep. Lets tests go through timed steps without waiting.
void Sleep(int milliseconds);
void SetSleepHandler(std::function<void(int)> handler);

}  // namespace platform
