#pragma once
// The steps that every writer of whole files shares: the place a write through a
// name lands, found link by link as the system would follow them, and a file of
// its own beside it, written in full and only then put in that place, so that the
// file it replaces stays as it was until the new one is whole.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

// A descriptor that closes with its holder.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes it now; false when the close reports an error.
    bool close();

private:
    int fd_;
};

// Where a write through a name lands: a name that is no link in a folder held open,
// so that nothing put on the way afterwards changes the place.
struct WrittenPlace {
    Descriptor folder;
    std::string name;
    std::optional<struct stat> old;  // the file at that name, when there is one
};

// Follows every link on the way, each only where the system's protection of shared
// folders would follow it: in a folder that all users may write and that keeps
// their files apart (the sticky bit), a link is followed only when it belongs to
// this user or to the folder's owner, since anyone else's link there may lead
// anywhere its maker chose. Saved with the place filled in; UnsafeLink for such a
// link; CannotCreate when a folder on the way is missing, the links go round, the
// name ends in no file name, or what stands at the place is no regular file that
// this user may write.
SaveResult FindWrittenPlace(const std::string& path, WrittenPlace& place);

// Writes every byte at the descriptor's offset, going on after a short write; false,
// with errno set, on the first write that fails.
bool WriteAll(int fd, std::string_view text);

// A way of making the file at a place hold new content, whole or not at all.
class Replacement {
public:
    virtual ~Replacement() = default;

    // Takes every byte, going on after a short write; false on the first write that
    // fails (a full disk, a file grown beyond its limit).
    virtual bool write(std::string_view text) = 0;

    // Takes the content to the disk when asked and gives it the place's name. False,
    // with the place as it was, when any step fails.
    virtual bool putInPlace(bool toDisk) = 0;

    // errno of the step that failed; 0 while none has.
    int error() const { return error_; }

protected:
    // Keeps the error number of the call that just failed (EIO where it gave none).
    bool Fail();

    int error_ = 0;
};

// The new file beside the old one, written in full and then renamed over it.
class NewFile : public Replacement {
public:
    // Creates a file that no one else knows of in the place's folder, under a name of
    // its own (NewFileName) that nothing planted beforehand can redirect. It takes
    // the old file's mode, owner, group, access control list and extended attributes
    // where it can (keepsAll says whether it got them all); a file made new gets the
    // mode a plain create gives (0666 less the umask). Not open when no file can be
    // made.
    explicit NewFile(WrittenPlace place);
    ~NewFile() override;  // removes the new file unless it was put in place
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool isOpen() const { return file_.isOpen(); }
    bool keepsAll() const { return keepsAll_; }
    const WrittenPlace& place() const { return place_; }
    // Removes the new file and hands the place back, for another way of writing it.
    WrittenPlace giveUp();

    bool write(std::string_view text) override;

    // Closes the file and gives it the place's name: over the old file, or, where
    // there was none, only while the name is still free; on a file system that
    // refuses the rename's no-replace flag, by a hard link to the name, and where
    // links are refused too, by a copy into a file created at the name only if none
    // stands there.
    bool putInPlace(bool toDisk) override;

private:
    bool takeFreeName(bool toDisk);
    bool copyToFreeName(bool toDisk);
    void discard();

    WrittenPlace place_;
    std::string ownName_;
    Descriptor file_;
    bool keepsAll_ = false;
};

// The name of a new file written for target: a dot, target cut short so that the
// whole is no longer than target or 24 bytes, whichever is longer, a dot and random
// letters and digits that no one can guess ahead of the write.
std::string NewFileName(const std::string& target);

// The calls by which a new file takes a free name. Tests put in their own to stand
// for file systems that refuse the rename's no-replace flag, or links too.
struct NamingCalls {
    int (*renameNoReplace)(int folder, const char* from, const char* to);
    int (*link)(int folder, const char* from, const char* to);
};
NamingCalls& Naming();

}  // namespace platform
