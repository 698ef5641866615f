#pragma once
// The chapters -jb selects. Extraction takes the versions of one chapter: the
// highest that exists within the range (the current chapter without -jb). The
// listings and the test take every version whose range meets the -jb range.
#include <cstdint>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/switches.h"

namespace jar {

// 0 when no chapter of the range exists.
std::uint32_t ChosenChapter(const Options& options, const ArchiveHead& archive);

bool InChapterRange(const Options& options, const FileHeader& file);

}  // namespace jar
