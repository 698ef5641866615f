#pragma once
// What one listing of an archive finds in its dump, ready for the window to show:
// the archive-detail texts, the chapter grid's rows and the file last read. The
// file entries themselves go into the caller's FileEntries list.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "vcl/sysutils.h"

// The file grid's columns, which are also the seven texts of a FileEntries entry.
enum FileColumn { colName, colSize, colFlags, colModified, colCreated, colAccessed, colChapter, kFileColumnCount };
using FileRow = std::array<AnsiString, kFileColumnCount>;

// The chapter grid's columns; row r (from 1) shows chapter r.
enum ChapterColumn { colChapterNumber, colChapterFlags, colChapterModified, colChapterCreated, kChapterColumnCount };
using ChapterRow = std::array<AnsiString, kChapterColumnCount>;

// The archive-detail edits that the ARCHIVE section fills.
struct ArchiveDetails {
    AnsiString flag;        // edArchiveFlag
    AnsiString createDate;  // edArchiveCreateDate
    AnsiString createTime;  // edArchiveCreateTime
    AnsiString modifyDate;  // edArchiveModifyDate
    AnsiString modifyTime;  // edArchiveModifyTime
    AnsiString create;      // edArchiveCreate: "VERSIONUSED"
    AnsiString update;      // edArchiveUpdate: "VERSIONTOUPDATE"
    AnsiString extract;     // edArchiveExtract: "VERSIONTOEXTRACT"
    AnsiString list;        // edArchiveList: "VERSIONTOLIST"
};

struct ArchiveListing {
    ArchiveDetails details;
    // The chapter grid below its header row: chapters[r - 1] is row r. A listing
    // starts with no rows, so nothing of an earlier archive stays; "MAXCHAPTER" n
    // makes n rows.
    std::vector<ChapterRow> chapters;
    // The row "MAXCHAPTER" made current: a selection by the program, which must not
    // run the chapter grid's click handler.
    std::optional<int> currentChapterRow;
    // The file being read (the file grid's first row while the dump is read); a
    // property missing from a FILE block keeps the previous file's text here.
    FileRow scratch;
    // The "CREATED" properties of FILE blocks, and the sum of the "SIZE" values,
    // once per file; each stops at the highest or lowest value of its type.
    int fileCount = 0;
    std::int64_t totalSize = 0;
    // The conversion error's message when a bad integer stopped the listing at its
    // line; empty when the dump was read to its end.
    AnsiString error;
};
