#include "platform/new_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "platform/file_attributes.h"

namespace platform {
namespace {

// Tries at names of its own before the folder counts as one where no file can be
// made; each is taken by another file only by a rare chance, or by someone who
// fills the folder on purpose.
constexpr int kNameTries = 100;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 8;
constexpr std::size_t kShortestBudget = 24;
// The dot in front, and the dot and the random letters behind the target's name.
constexpr std::size_t kAround = 2 + kRandomLetters;

// The target's name cut so that the new file's name fits wherever the target's
// fits, never in the middle of a character of several bytes.
std::string_view Stem(std::string_view target) {
    std::size_t length = std::min(target.size(), std::max(target.size(), kShortestBudget) - kAround);
    while (length > 0 && length < target.size() && (static_cast<unsigned char>(target[length]) & 0xC0) == 0x80)
        --length;
    return target.substr(0, length);
}

std::string RandomLetters() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i) letters += kLetters[pick(random)];
    return letters;
}

bool IsRandomLetter(char c) { return std::string_view(kLetters).find(c) != std::string_view::npos; }

int RenameNoReplace(int folder, const char* from, const char* to) {
    return renameat2(folder, from, folder, to, RENAME_NOREPLACE);
}

int Link(int folder, const char* from, const char* to) { return linkat(folder, from, folder, to, 0); }

// What file systems without the call, or without the flag, say (FUSE, NFS and CIFS
// mounts give EINVAL).
bool Refused(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// What a file system without hard links says.
bool LinksRefused(int error) { return Refused(error) || error == EPERM || error == EMLINK; }

// Copies the whole content of one open file to another.
bool CopyContent(int from, int to) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = read(from, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        if (!WriteAll(to, {buffer, static_cast<std::size_t>(count)})) return false;
    }
}

}  // namespace

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string NewFileName(const std::string& target) { return "." + std::string(Stem(target)) + "." + RandomLetters(); }

bool IsNewFileNameFor(const std::string& name, const std::string& target) {
    const std::string_view stem = Stem(target);
    if (name.size() != stem.size() + kAround || name.front() != '.') return false;
    const std::string_view rest = std::string_view(name).substr(1 + stem.size());
    return std::string_view(name).substr(1, stem.size()) == stem && rest.front() == '.' &&
           std::all_of(rest.begin() + 1, rest.end(), IsRandomLetter);
}

NamingCalls& Naming() {
    static NamingCalls calls{RenameNoReplace, Link};
    return calls;
}

bool Replacement::Fail() {
    error_ = errno != 0 ? errno : EIO;
    return false;
}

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

// Beside an old file it is made readable by its owner alone until it has the old
// file's mode and access list, so that no one opens it meanwhile who may not read
// the old one.
NewFile::NewFile(WrittenPlace place) : place_(std::move(place)) {
    const mode_t mode = place_.old ? 0600 : 0666;
    for (int tries = 0; tries < kNameTries && !file_.isOpen(); ++tries) {
        ownName_ = NewFileName(place_.name);
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
        file_ = Descriptor(openat(place_.folder.get(), ownName_.c_str(), flags, mode));
        if (!file_.isOpen() && errno != EEXIST) break;
    }
    if (!file_.isOpen()) {
        Fail();
        ownName_.clear();
        return;
    }
    keepsAll_ = !place_.old || TakeOldFileState(place_, file_.get());
}

NewFile::~NewFile() { discard(); }

WrittenPlace NewFile::giveUp() {
    discard();
    return std::move(place_);
}

bool NewFile::write(std::string_view text) {
    if (!isOpen()) return false;
    return WriteAll(file_.get(), text) || Fail();
}

// The close is checked before the rename: some file systems report a failed write
// only there, and by then the old file must still be in place.
bool NewFile::putInPlace(bool toDisk) {
    if (!isOpen()) return false;
    const int folder = place_.folder.get();
    const bool placed = place_.old ? (!toDisk || fsync(file_.get()) == 0) && file_.close() &&
                                         renameat(folder, ownName_.c_str(), folder, place_.name.c_str()) == 0
                                   : takeFreeName(toDisk);
    if (placed) {
        ownName_.clear();
        return true;
    }
    if (error_ == 0) Fail();
    discard();
    return false;
}

// A hard link takes the name only while it is free, as the no-replace rename does.
// Where it took the name by a link or a copy, the new file's own name goes.
bool NewFile::takeFreeName(bool toDisk) {
    if ((toDisk && fsync(file_.get()) != 0) || !file_.close()) return Fail();
    const int folder = place_.folder.get();
    if (Naming().renameNoReplace(folder, ownName_.c_str(), place_.name.c_str()) == 0) return true;
    if (!Refused(errno)) return Fail();
    const bool linked = Naming().link(folder, ownName_.c_str(), place_.name.c_str()) == 0;
    if (!linked && !LinksRefused(errno)) return Fail();
    if (!linked && !copyToFreeName(toDisk)) return false;
    unlinkat(folder, ownName_.c_str(), 0);
    return true;
}

// The file made at the name is removed again when the copy fails: it is this
// writer's own, made only because the name was free.
bool NewFile::copyToFreeName(bool toDisk) {
    const int folder = place_.folder.get();
    const Descriptor written(openat(folder, ownName_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!written.isOpen()) return Fail();
    Descriptor copy(openat(folder, place_.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!copy.isOpen()) return Fail();
    const bool copied =
        (CopyContent(written.get(), copy.get()) && (!toDisk || fsync(copy.get()) == 0) && copy.close()) || Fail();
    if (!copied) unlinkat(folder, place_.name.c_str(), 0);
    return copied;
}

void NewFile::discard() {
    file_.close();
    if (!ownName_.empty()) unlinkat(place_.folder.get(), ownName_.c_str(), 0);
    ownName_.clear();
}

}  // namespace platform
