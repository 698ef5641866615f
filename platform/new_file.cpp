#include "platform/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace platform {
namespace {

// Tries at names of its own before the folder counts as one where no file can be
// made; each is taken by another file only by a rare chance, or by someone who
// fills the folder on purpose.
constexpr int kNameTries = 100;
constexpr std::size_t kNameLetters = 12;

// A hidden name of fixed length, far shorter than any file system's limit, that no
// one can guess ahead of the write.
std::string OwnName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".";
    for (std::size_t i = 0; i < kNameLetters; ++i) name += kLetters[pick(random)];
    return name;
}

// The owner only where this process may give it (mostly to its own files), the
// group where it belongs to the old file's group. The set-user and set-group bits
// stay only with the owner and group they were set for.
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    const bool sameOwner = fchown(fd, old.st_uid, static_cast<gid_t>(-1)) == 0;
    const bool sameGroup = fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    const mode_t kept = (sameOwner ? S_ISUID : 0) | (sameGroup ? S_ISGID : 0) | S_ISVTX | 0777;
    return fchmod(fd, old.st_mode & kept) == 0;
}

}  // namespace

Descriptor::~Descriptor() { close(); }

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool Descriptor::close() {
    if (fd_ < 0) return true;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return closed;
}

NewFile::NewFile(WrittenPlace place) : place_(std::move(place)) {
    for (int tries = 0; tries < kNameTries && !file_.isOpen(); ++tries) {
        ownName_ = OwnName();
        file_ = Descriptor(openat(place_.folder.get(), ownName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file_.isOpen() && errno != EEXIST) break;
    }
    if (!file_.isOpen()) {
        ownName_.clear();
        return;
    }
    if (place_.old && !TakeOwnerAndMode(file_.get(), *place_.old)) discard();
}

NewFile::~NewFile() { discard(); }

bool NewFile::write(std::string_view text) {
    if (!isOpen()) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(file_.get(), text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The close is checked before the rename: some file systems report a failed write
// only there, and by then the old file must still be in place.
bool NewFile::putInPlace(bool toDisk) {
    if (!isOpen()) return false;
    const bool synced = !toDisk || fsync(file_.get()) == 0;
    const int folder = place_.folder.get();
    const unsigned int replacing = place_.old ? 0 : RENAME_NOREPLACE;
    if (file_.close() && synced &&
        renameat2(folder, ownName_.c_str(), folder, place_.name.c_str(), replacing) == 0) {
        ownName_.clear();
        return true;
    }
    discard();
    return false;
}

void NewFile::discard() {
    file_.close();
    if (!ownName_.empty()) unlinkat(place_.folder.get(), ownName_.c_str(), 0);
    ownName_.clear();
}

}  // namespace platform
