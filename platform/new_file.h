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

class NewFile {
public:
    // Creates a file that no one else knows of in the place's folder, under a short
    // name of its own that fits wherever the place's name fits and that nothing
    // planted beforehand can redirect. It takes the old file's owner and group where
    // this process may give them, and its mode; a file made new gets the mode a
    // plain create gives (0666 less the umask). Not open when no file can be made.
    explicit NewFile(WrittenPlace place);
    ~NewFile();  // removes the new file unless it was put in place
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool isOpen() const { return file_.isOpen(); }

    // Writes every byte, going on after a short write; false on the first write that
    // fails (a full disk, a file grown beyond its limit) or when not open.
    bool write(std::string_view text);

    // Takes the file to the disk when asked, closes it and gives it the place's
    // name: over the old file, or, where there was none, only while the name is
    // still free. False, with the new file removed and the place as it was, when any
    // step fails.
    bool putInPlace(bool toDisk);

private:
    void discard();

    WrittenPlace place_;
    std::string ownName_;
    Descriptor file_;
};

}  // namespace platform
