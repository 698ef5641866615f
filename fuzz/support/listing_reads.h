#pragma once
// The listing dump read from the bytes in memory as the window reads it from its
// file: block after block into the listing's reader, each block's finished lines
// handed to a read of lines that may cut them into pieces. Any read of lines must
// give what reading them line after line gives, messages included.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quib/listing/archive_listing.h"
#include "quib/listing/dump_reader.h"
#include "quib/listing/text_pool.h"

namespace fuzz {

using LinesRead = std::function<void(ListingDumpReader& listing, std::span<const char> lines)>;

// What a read gives: the chapter rows as they are, and in texts the rest of the
// listing and each file once with its chapter range. Its entries are that range's
// chapters, so a file of many chapters costs no more than one. Beside it, the
// bytes of text the listing holds, which reads alike need not share.
struct Outcome {
    std::vector<ChapterRow> chapters;
    std::vector<std::string> texts;
    std::uint64_t textBytes = 0;

    bool operator==(const Outcome& other) const { return chapters == other.chapters && texts == other.texts; }
};

// The text limit at which reading a dump stops partway: half the text that its
// listing read at the listing's own limit holds.
inline std::uint64_t PartwayTextLimit(const Outcome& whole) { return whole.textBytes / 2; }

// The lines fed to the listing one after the other.
void LineAfterLine(ListingDumpReader& listing, std::span<const char> lines);

// The dump in blocks of blockSize bytes, each block's lines read by linesRead,
// into a list of the given text limit. Aborts when the files' entries do not
// follow each other as the grid reads them.
Outcome ReadDump(std::string_view dump, std::size_t blockSize, const LinesRead& linesRead,
                 std::uint64_t textLimit = kTextLimit);

}  // namespace fuzz
