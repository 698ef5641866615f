#pragma once
// Everything a read of the dump gives, as texts in a fixed order: two reads of one
// dump are the same listing when these are equal.
#include <string>
#include <vector>

#include "quib/listing/archive_listing.h"
#include "quib/listing/file_entries.h"

inline std::vector<std::string> ListingTexts(const ArchiveListing& listing, const FileEntryList& fileEntries) {
    const ArchiveDetails& d = listing.details;
    std::vector<std::string> texts{"error " + listing.error,
                                   "files " + std::to_string(listing.fileCount),
                                   "total " + std::to_string(listing.totalSize),
                                   "current " + (listing.currentChapterRow ? std::to_string(*listing.currentChapterRow) : "-"),
                                   d.flag, d.createDate, d.createTime, d.modifyDate, d.modifyTime,
                                   d.create, d.update, d.extract, d.list};
    for (const ChapterRow& row : listing.chapters) texts.insert(texts.end(), row.begin(), row.end());
    texts.insert(texts.end(), listing.scratch.begin(), listing.scratch.end());
    for (std::int64_t i = 0; i < fileEntries.Count(); ++i) texts.push_back(fileEntries[i]);
    const auto files = fileEntries.Files();
    for (std::size_t file = 0; file < files->files.size(); ++file) {
        texts.push_back("stored " + files->StoredName(static_cast<int>(file)));
    }
    return texts;
}
