/*
 * Keeps the chapter list and the version ranges consistent. New chapters are numbered from
 * maxChapter, so a deleted number is never reused. After chapters are deleted, TrimRanges narrows
 * each range to chapters that still exist and drops the versions left with none.
 */
#include "tools/jar32/chapters.h"

#include <algorithm>

namespace jar {

std::uint32_t CurrentChapter(const Archive& archive) {
    // The list is ascending, so the current chapter is its last entry.
    return archive.chapters.empty() ? 0 : archive.chapters.back().number;
}

std::uint32_t EnsureCurrentChapter(Archive& archive, std::int64_t now) {
    return archive.chapters.empty() ? OpenNewChapter(archive, now) : CurrentChapter(archive);
}

std::uint32_t OpenNewChapter(Archive& archive, std::int64_t now) {
    // Counts from maxChapter, not the last chapter. With chapters {1, 2} and maxChapter 3, the new
    // chapter is 4.
    archive.maxChapter += 1;
    archive.chapters.push_back({archive.maxChapter, now, now, 0, {}});
    return archive.maxChapter;
}

bool ChapterExists(const Archive& archive, std::uint32_t number) {
    return std::any_of(archive.chapters.begin(), archive.chapters.end(),
                       [number](const Chapter& chapter) { return chapter.number == number; });
}

bool Covers(const FileHeader& file, std::uint32_t chapter) {
    return file.firstChapter <= chapter && chapter <= file.lastChapter;
}

void TouchChapter(Archive& archive, std::uint32_t number, std::int64_t now) {
    for (Chapter& chapter : archive.chapters) {
        if (chapter.number == number) {
            chapter.modified = now;
        }
    }
}

void TakeOutOfLastChapter(FileHeader& file) {
    // Example: a version covering 2..2 becomes 2..1, an empty range that TrimRanges later removes.
    file.lastChapter -= 1;
}

void TrimRanges(Archive& archive) {
    for (StoredFile& file : archive.files) {
        // Only the ends move. With range 1..5 where only chapters 3 and 5 exist, the range becomes
        // 3..5, and the deleted chapter 4 stays inside it.
        while (file.firstChapter <= file.lastChapter && !ChapterExists(archive, file.firstChapter)) {
            file.firstChapter += 1;
        }
        while (file.lastChapter >= file.firstChapter && !ChapterExists(archive, file.lastChapter)) {
            file.lastChapter -= 1;
        }
    }
    // A range emptied from either end has first above last, and the version is dropped.
    std::erase_if(archive.files, [](const StoredFile& file) { return file.firstChapter > file.lastChapter; });
}

}  // namespace jar
