/*
 * Picks the chapter to extract and filters versions by the -jb range, where a range end of 0 means
 * no upper bound.
 */
#include "tools/jar32/chapter_choice.h"

#include <limits>

namespace jar {
namespace {

std::uint32_t LastOf(const ChapterRange& range) {
    // Example: -jb 3 with last 0 reaches every chapter from 3 upward.
    return range.last == 0 ? std::numeric_limits<std::uint32_t>::max() : range.last;
}

}  // namespace

std::uint32_t ChosenChapter(const Options& options, const ArchiveHead& archive) {
    const ChapterRange range = options.chapters.value_or(ChapterRange{});
    std::uint32_t chosen = 0;
    for (const Chapter& chapter : archive.chapters) {
        // Chapters are in ascending order, so the last match is the highest.
        if (chapter.number >= range.first && chapter.number <= LastOf(range)) {
            chosen = chapter.number;
        }
    }
    return chosen;
}

bool InChapterRange(const Options& options, const FileHeader& file) {
    if (!options.chapters) {
        return true;
    }
    // Overlap test: a version covering 2..4 meets the range 3..0, since 4 >= 3 and 2 <= the
    // maximum.
    return file.lastChapter >= options.chapters->first && file.firstChapter <= LastOf(*options.chapters);
}

}  // namespace jar
