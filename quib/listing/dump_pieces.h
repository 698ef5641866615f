#pragma once
// The lines of a block of the dump cut into pieces that are read at the same time.
#include <cstddef>
#include <span>

#include "quib/listing/dump_reader.h"

// How a dump is read: in blocks of blockSize bytes, the lines each block finishes
// cut into up to `pieces` pieces of at least pieceSize bytes, each but the first
// starting at a FILE line, read at the same time. Any split reads the same listing,
// messages included, as reading the lines one after the other. A firstBlockSize
// makes the blocks start at that size and double until they reach blockSize.
struct DumpSplit {
    std::size_t blockSize;
    std::size_t pieceSize;
    int pieces;
    std::size_t firstBlockSize = 0;  // none: every block is of blockSize
};

// Reads lines that each end in a line break on listing, as if line after line.
void ReadLinesInPieces(ListingDumpReader& listing, std::span<const char> lines, const DumpSplit& split);
