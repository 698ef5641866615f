#pragma once
// Chapter bookkeeping. The current chapter is the highest chapter that still
// exists; a file version belongs to every chapter of its range.
#include <cstdint>

#include "tools/jar32/archive_format.h"

namespace jar {

// 0 when no chapter exists.
std::uint32_t CurrentChapter(const Archive& archive);

// The current chapter, made first when none exists.
std::uint32_t EnsureCurrentChapter(Archive& archive, std::int64_t now);

// A new chapter after the highest one ever made.
std::uint32_t OpenNewChapter(Archive& archive, std::int64_t now);

bool ChapterExists(const Archive& archive, std::uint32_t number);
bool Covers(const FileHeader& file, std::uint32_t chapter);
void TouchChapter(Archive& archive, std::uint32_t number, std::int64_t now);

// Takes the version out of the chapter at the end of its range. A version left
// without chapters stays in place, so that places in the list keep their meaning,
// until TrimRanges drops it.
void TakeOutOfLastChapter(FileHeader& file);

// Removes deleted chapters from both ends of every range and drops the versions
// that no chapter holds any more.
void TrimRanges(Archive& archive);

}  // namespace jar
