#pragma once
// The listing dump file "Quib.DMP" read into a listing.
#include <cstdint>
#include <optional>

#include "quib/listing/archive_listing.h"
#include "quib/listing/dump_pieces.h"
#include "quib/listing/file_entries.h"

// Blocks of 16 MiB, pieces of at least 256 KiB.
inline constexpr DumpSplit kDefaultDumpSplit{std::size_t{16} << 20, std::size_t{256} << 10, 1};
// The block of a listing read on one task, which its lines are read from while
// they are still in the processor's cache.
inline constexpr std::size_t kOneTaskBlockSize = std::size_t{256} << 10;
// The first block of a listing read on several tasks, for each task.
inline constexpr std::size_t kFirstBlockPerTask = std::size_t{1} << 20;

// The split of a dump of dumpSize bytes on up to `tasks` tasks. Several tasks
// need blocks large enough to share out; one reads through a small block, which a
// fresh process also maps in once. Several start from kFirstBlockPerTask per task,
// so that a dump of a few blocks does not make the tasks map in and fill the
// largest block first.
// A dump below kSeveralTasksScale / tasks² bytes is read on one task: several
// need memory that one does not (the larger blocks and each piece's own files,
// fresh pages that a fresh process takes one fault at a time).
inline constexpr std::uint64_t kSeveralTasksScale = std::uint64_t{192} << 20;
DumpSplit DumpSplitFor(std::uint64_t dumpSize, int tasks);

// Reads the whole dump into fileEntries (cleared first) and the listing, and marks
// the chapters that have no CHAPTER block. Nothing, and fileEntries untouched,
// when the file cannot be opened.
// A bad integer, a chapter number past the highest a listing takes, or a lack of
// memory stops the reading at its line: the listing then holds what was read so
// far and the message in its error, and no chapter is marked.
// Read on as many tasks as TaskCount gives and the dump's size calls for.
std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries);
// The same, split as given.
std::optional<ArchiveListing> ReadListingDump(const AnsiString& path, FileEntryList& fileEntries,
                                              const DumpSplit& split);
