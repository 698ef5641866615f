#include "quib/listing/dump_file.h"

#include <algorithm>
#include <fstream>
#include <new>
#include <span>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file.h"
#include "quib/listing/dump_reader.h"
#include "quib/listing/dump_reads.h"
#include "quib/listing/parallel_tasks.h"

namespace {

// The dump held open as the regular file it must be: a FIFO, a device or a folder
// in its place is a dump that cannot be opened, and the open never waits for a
// writer. Its streams open it again through the descriptor, so each reads that same
// file whatever is put at the name meanwhile.
class OpenDump {
public:
    explicit OpenDump(const AnsiString& path) : fd_(platform::OpenRegularFile(path)) {}
    ~OpenDump() {
        if (fd_ >= 0) close(fd_);
    }
    OpenDump(const OpenDump&) = delete;
    OpenDump& operator=(const OpenDump&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    std::uint64_t Size() const {
        struct stat status {};
        return fstat(fd_, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    }
    AnsiString Path() const { return platform::DescriptorPath(fd_); }

private:
    int fd_;
};

std::size_t LoadFromStream(std::istream& in, std::span<char> into) {
    in.read(into.data(), static_cast<std::streamsize>(into.size()));
    return static_cast<std::size_t>(in.gcount());
}

// The dump file loaded on as many tasks as its pieces are read on, each task its
// share of a block through a stream of its own. What the tasks did not load, the
// dump's own stream loads: a small dump, the last bytes, or a share that a task
// could not read or found no memory for, so a failure to read ends the dump where
// it would have ended and a task short of memory ends nothing.
class DumpFileLoad {
public:
    DumpFileLoad(const AnsiString& path, std::istream& in, const DumpSplit& split)
        : path_(path), in_(in), split_(split) {
        in.seekg(0, std::ios::end);
        size_ = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
        in.seekg(0);
    }

    std::size_t operator()(std::span<char> into) {
        const std::size_t left = std::min(into.size(), size_ - std::min(size_, offset_));
        const auto tasks = static_cast<std::size_t>(TasksFor(left, split_.pieceSize, split_.pieces));
        std::size_t loaded = tasks > 1 ? LoadInParallel(into.first(left), tasks) : 0;
        in_.seekg(static_cast<std::streamoff>(offset_ + loaded));
        loaded += LoadFromStream(in_, into.subspan(loaded));
        offset_ += loaded;
        return loaded;
    }

private:
    // The bytes loaded from the start of into up to the first share that came short.
    std::size_t LoadInParallel(std::span<char> into, std::size_t tasks) const {
        const std::size_t share = (into.size() + tasks - 1) / tasks;
        std::vector<std::size_t> loaded(tasks);
        RunTasks(static_cast<int>(tasks), [&](int task) {
            const std::size_t from = static_cast<std::size_t>(task) * share;
            if (from >= into.size()) return;
            try {
                std::ifstream part(path_, std::ios::binary);
                part.seekg(static_cast<std::streamoff>(offset_ + from));
                loaded[static_cast<std::size_t>(task)] = LoadFromStream(part, into.subspan(from, std::min(share, into.size() - from)));
            } catch (...) {
                // A share not loaded is loaded by the dump's own stream.
            }
        });
        std::size_t total = 0;
        for (const std::size_t bytes : loaded) {
            total += bytes;
            if (bytes < share) break;
        }
        return total;
    }

    const AnsiString& path_;
    std::istream& in_;
    const DumpSplit& split_;
    std::size_t size_ = 0;
    std::size_t offset_ = 0;
};

// One read of the dump through the stream, and whether it ran short of memory.
struct DumpReading {
    ArchiveListing listing;
    bool outOfMemory = false;
};

AnsiString LackOfMemoryAt(std::int64_t line) {
    return "Not enough memory to read line " + IntToStr(line) + " of the listing";
}

DumpReading ReadThrough(const AnsiString& path, std::istream& in, ListingDumpReader& reader, const DumpSplit& split) {
    AnsiString& error = reader.Listing().error;
    bool outOfMemory = false;
    const std::size_t firstBlockSize = split.firstBlockSize > 0 ? split.firstBlockSize : split.blockSize;
    try {
        ForEachDumpBlock(
            DumpFileLoad(path, in, split), firstBlockSize, split.blockSize,
            [&](std::span<const char> lines) { ReadLinesInPieces(reader, lines, split); },
            [&reader](std::string_view line) { reader.FeedLine(line); });
        reader.Finish();
    } catch (const EConvertError& failure) {
        error = failure.Message();
    } catch (const std::bad_alloc&) {
        reader.StopForLackOfMemory();
        error = LackOfMemoryAt(reader.Line());
        outOfMemory = true;
    } catch (const std::exception& failure) {
        error = "Line " + IntToStr(reader.Line()) + " of the listing cannot be read: " + failure.what();
    }
    return DumpReading{std::move(reader.Listing()), outOfMemory};
}

std::optional<DumpReading> ReadDumpAt(const AnsiString& path, FileEntryList& fileEntries, const DumpSplit& split) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    ListingDumpReader reader(fileEntries);
    return ReadThrough(path, in, reader, split);
}

}  // namespace

DumpSplit DumpSplitFor(std::uint64_t dumpSize, int tasks) {
    DumpSplit split = kDefaultDumpSplit;
    const auto taskCount = static_cast<std::uint64_t>(std::max(tasks, 1));
    split.pieces = dumpSize < kSeveralTasksScale / (taskCount * taskCount) ? 1 : static_cast<int>(taskCount);
    if (split.pieces == 1) {
        split.blockSize = kOneTaskBlockSize;
    } else {
        split.firstBlockSize = std::min(split.blockSize, kFirstBlockPerTask * static_cast<std::size_t>(split.pieces));
    }
    return split;
}

namespace {

// The tasks need memory of their own beside the listing's (their pieces, their
// threads' stacks), so a read on several that ran short is read again on this
// thread alone, once the first read's memory and the idle threads are given back:
// the tasks never lose a listing that one task would have read, and a listing that
// one task cannot read either stops where one task stops.
std::optional<ArchiveListing> ReadOpenDump(const OpenDump& dump, FileEntryList& fileEntries, const DumpSplit& split) {
    std::optional<DumpReading> reading = ReadDumpAt(dump.Path(), fileEntries, split);
    if (reading && reading->outOfMemory && split.pieces > 1) {
        reading.reset();
        EndIdleTaskThreads();
        DumpSplit oneTask = split;
        oneTask.pieces = 1;
        reading = ReadDumpAt(dump.Path(), fileEntries, oneTask);
    }
    if (!reading) return std::nullopt;
    return std::move(reading->listing);
}

}  // namespace

namespace {

// Memory that runs out before the first line is read (for the file's name, its
// stream or the reader) stops the listing at that line too.
template <typename Read>
std::optional<ArchiveListing> ReadOrStopAtTheStart(const Read& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        ArchiveListing listing;
        listing.error = LackOfMemoryAt(1);
        return listing;
    }
}

}  // namespace

std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries) {
    return ReadOrStopAtTheStart([&]() -> std::optional<ArchiveListing> {
        const OpenDump dump(path);
        if (!dump.IsOpen()) return std::nullopt;
        return ReadOpenDump(dump, fileEntries, DumpSplitFor(dump.Size(), TaskCount()));
    });
}

std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries,
                                              const DumpSplit& split) {
    return ReadOrStopAtTheStart([&]() -> std::optional<ArchiveListing> {
        const OpenDump dump(path);
        if (!dump.IsOpen()) return std::nullopt;
        return ReadOpenDump(dump, fileEntries, split);
    });
}
