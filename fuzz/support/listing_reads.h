#pragma once
// The listing dump read from the bytes in memory as the window reads it from its
// file: block after block into the listing's reader, each block's finished lines
// handed to a read of lines that may cut them into pieces. Any read of lines must
// give what reading them line after line gives, messages included.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quib/listing/archive_listing.h"
#include "quib/listing/dump_reader.h"

namespace fuzz {

using LinesRead = std::function<void(ListingDumpReader& listing, std::span<const char> lines)>;

// What a read gives: the chapter rows as they are, and in texts the rest of the
// listing and each file once with its chapter range. Its entries are that range's
// chapters, so a file of many chapters costs no more than one.
struct Outcome {
    std::vector<ChapterRow> chapters;
    std::vector<std::string> texts;

    bool operator==(const Outcome&) const = default;
};

// The lines fed to the listing one after the other.
void LineAfterLine(ListingDumpReader& listing, std::span<const char> lines);

// The dump in blocks of blockSize bytes, each block's lines read by linesRead.
// Aborts when the files' entries do not follow each other as the grid reads them.
Outcome ReadDump(std::string_view dump, std::size_t blockSize, const LinesRead& linesRead);

}  // namespace fuzz
