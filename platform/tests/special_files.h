#pragma once
// Files that are no regular files, for the tests of every reader of both programs
// and the stand-ins: a FIFO, a socket and a device, each made where a file is read.
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>

namespace special_files {

// The permission bits of the name itself, a link not followed.
inline mode_t ModeOf(const std::filesystem::path& path)
{
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

inline void MakeFifo(const std::filesystem::path& path) { mkfifo(path.c_str(), 0644); }

// A socket's file stays after its socket is closed; no one listens on it then.
inline void MakeSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(fd);
}

// A link to a device, since making a device node takes rights a test may not have.
// /dev/null reads as an empty file to a reader that opens anything.
inline void MakeDevice(const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/null", path); }

struct SpecialKind {
    const char* name;
    void (*make)(const std::filesystem::path& path);
};

inline constexpr SpecialKind kSpecialKinds[] = {
    {"Fifo", MakeFifo},
    {"Socket", MakeSocket},
    {"Device", MakeDevice},
};

inline void PrintTo(const SpecialKind& kind, std::ostream* out) { *out << kind.name; }

// While it lives, a reader that opens the FIFO and would wait for a writer gets
// one, which writes text and leaves: such a reader reads text where a reader that
// never waits reads nothing, so that a wait shows as a wrong result and not as a
// test that never ends. Any file that is no FIFO is left alone.
class FifoWriterStandIn {
public:
    FifoWriterStandIn(std::filesystem::path path, std::string text)
        : path_(std::move(path)), text_(std::move(text)), thread_([this] { Serve(); })
    {
    }
    ~FifoWriterStandIn()
    {
        stop_ = true;
        thread_.join();
    }
    FifoWriterStandIn(const FifoWriterStandIn&) = delete;
    FifoWriterStandIn& operator=(const FifoWriterStandIn&) = delete;

private:
    // A FIFO opens for writing without waiting only while a reader has it open. A
    // reader that has left meanwhile makes the write fail, with SIGPIPE held off.
    void Serve()
    {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        struct stat info {};
        if (lstat(path_.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) return;
        while (!stop_) {
            const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                sched_yield();
                continue;
            }
            [[maybe_unused]] const ssize_t written = write(fd, text_.data(), text_.size());
            close(fd);
        }
    }

    const std::filesystem::path path_;
    const std::string text_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// While it lives, the FIFO has a reader, so that a writer that opens it goes on at
// once and what it writes stays in the FIFO's buffer: a writer shows as text read,
// and not as a test that never ends. Opened for reading and writing, which never
// waits on this system.
class FifoReaderStandIn {
public:
    explicit FifoReaderStandIn(const std::filesystem::path& path)
        : fd_(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~FifoReaderStandIn()
    {
        if (fd_ >= 0) close(fd_);
    }
    FifoReaderStandIn(const FifoReaderStandIn&) = delete;
    FifoReaderStandIn& operator=(const FifoReaderStandIn&) = delete;

    // Everything written so far.
    std::string Text() const
    {
        std::string text;
        char buffer[4096];
        for (ssize_t count; (count = read(fd_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(count));
        return text;
    }

private:
    const int fd_;
};

}  // namespace special_files
