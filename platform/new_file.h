#pragma once
// The steps that the writers of whole files share: a file of its own beside the
// one it is to become, written in full and only then put in that one's place, so
// that the file it replaces stays as it was until the new one is whole.

#include <string>
#include <string_view>

namespace platform {

class FileBeside {
public:
    // Creates a file that no one else knows of, in the folder of target, named after
    // it ("NAME.part-PID-N"), with the mode a plain create gives (0666 less the umask).
    // Not open when no file can be created there.
    explicit FileBeside(const std::string& target);
    ~FileBeside();  // removes the new file unless it was put in place
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Writes every byte, going on after a short write; false on the first write that
    // fails (a full disk, a file grown beyond its limit) or when not open.
    bool write(std::string_view text);

    // Takes the file to the disk, closes it and renames it over the target. False,
    // with the new file removed and the target as it was, when any step fails.
    bool putInPlace();

private:
    void discard();

    std::string target_;
    std::string name_;
    int fd_ = -1;
};

}  // namespace platform
