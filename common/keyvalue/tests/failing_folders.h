#pragma once
// Folders where a save runs out of room part-way, for the tests of every writer of
// both programs: a small disk of its own that is full, and a limit on the size of
// the files this process writes. Each says why it cannot be set up where it cannot,
// so that a test skips with that reason.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace keyvalue::testing {

class FailingFolder {
public:
    virtual ~FailingFolder() = default;

    const std::filesystem::path& Folder() const { return folder_; }
    // Why writes cannot be made to fail here; empty when they can.
    const std::string& Refusal() const { return refusal_; }
    // From now on a file created in the folder takes no more than about room bytes
    // (a small disk counts in whole pages of memory); a write beyond fails.
    virtual void Fail(std::size_t room) = 0;
    // Writes work again; what the folder held stays.
    virtual void Recover() = 0;

protected:
    std::filesystem::path folder_;
    std::string refusal_;
};

// A file system of 64 KiB of memory mounted on a folder of its own. Mounting takes
// the right to mount, which root has.
class SmallDisk : public FailingFolder {
public:
    explicit SmallDisk(const std::filesystem::path& parent)
    {
        folder_ = parent / "small disk";
        std::filesystem::create_directory(folder_);
        if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0)
            refusal_ = "a 64 KiB tmpfs cannot be mounted here (" + std::string(std::strerror(errno)) +
                       "); only root may mount one";
    }
    ~SmallDisk() override
    {
        if (refusal_.empty()) umount2(folder_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Fills the disk to the last byte, then gives room back from the filler.
    void Fail(std::size_t room) override
    {
        {
            std::ofstream filler(Filler(), std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
        }
        const std::uintmax_t size = std::filesystem::file_size(Filler());
        std::filesystem::resize_file(Filler(), size > room ? size - room : 0);
    }
    void Recover() override { std::filesystem::remove(Filler()); }

private:
    std::filesystem::path Filler() const { return folder_ / "filler"; }
};

// The process may not write a file beyond a limit: a write across it writes what
// fits and then fails, as on a full disk. Works for every user.
class FileSizeLimit : public FailingFolder {
public:
    explicit FileSizeLimit(const std::filesystem::path& parent)
    {
        folder_ = parent / "size limit";
        std::filesystem::create_directory(folder_);
    }
    ~FileSizeLimit() override { Recover(); }

    void Fail(std::size_t room) override
    {
        if (limited_) return;
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(room), saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        limited_ = true;
    }
    void Recover() override
    {
        if (!limited_) return;
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedSignal_);
        limited_ = false;
    }

private:
    bool limited_ = false;
    rlimit saved_{};
    sighandler_t savedSignal_ = SIG_DFL;
};

// One kind of failing folder, for the tables of cases.
struct FailingKind {
    const char* name;
    std::unique_ptr<FailingFolder> (*make)(const std::filesystem::path& parent);
    const char* reason;  // what a box about the failed save says of it
};

inline constexpr FailingKind kFailingKinds[] = {
    {"SmallDiskFull", [](const std::filesystem::path& p) -> std::unique_ptr<FailingFolder> {
         return std::make_unique<SmallDisk>(p);
     },
     "No space left on device."},
    {"FileSizeLimit", [](const std::filesystem::path& p) -> std::unique_ptr<FailingFolder> {
         return std::make_unique<FileSizeLimit>(p);
     },
     "File too large."},
};

inline std::string FailingKindName(const ::testing::TestParamInfo<FailingKind>& info)
{
    return info.param.name;
}

inline void PrintTo(const FailingKind& kind, std::ostream* out)
{
    *out << kind.name;
}

}  // namespace keyvalue::testing
