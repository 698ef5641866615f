#pragma once
// A file made in a folder without a name and given its name only once it is whole:
// no reader finds it half written, and one given up leaves nothing behind.
#include <string>

namespace jar {

class UnnamedFile {
public:
    // Made in the folder of path; not open where that folder holds no such file (a
    // file system without them, a folder that is missing or cannot be written).
    explicit UnnamedFile(const std::string& path);
    ~UnnamedFile();  // a file not named by then is gone with it
    UnnamedFile(const UnnamedFile&) = delete;
    UnnamedFile& operator=(const UnnamedFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // A name that opens this file while it is open. Opened to add to it, not to
    // truncate it: an empty file needs no truncating, and some file systems take a
    // truncated file to the disk at once when it is closed.
    std::string openName() const;
    // Gives the file the path's name unless anything stands at that name, which is
    // then left as it is: false.
    bool takeName();

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace jar
