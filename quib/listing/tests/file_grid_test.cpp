/*
 * Checks how the file grid is filled from one chapter of a listing and how clicks on its columns
 * sort it. Rows of seven texts are built here and either turned into listing entries or written
 * straight into cells, and the cells are read back for comparison. FillChapterFiles writes a
 * chapter into the grid and returns the totals that FileDetailsCaption formats. SortFileGrid takes
 * one click at a time with a FileSortState that carries the column and direction from call to
 * call, and RepeatFileSort applies that state again after a refill. The same clicks must order a
 * listing-filled grid and a cell-filled grid alike, including when memory runs out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "quib/listing/file_grid.h"
#include "quib/listing/task_sort.h"
#include "quib/listing/tests/file_grid_shape.h"
#include "quib/listing/tests/worker_allocations.h"
#include "vcl/testing/case_names.h"

namespace {

// Every row built here shares the flags and the three date-times, so rows differ only in the
// fields a test passes; the chapter is text because it becomes a grid cell.
FileRow File(const char* name, const char* size, const char* chapter = "1") {
    return {name, size, ".....", "2024-01-01 - 00:00:00", "2024-01-01 - 00:00:00", "2024-01-01 - 00:00:00", chapter};
}

// The size is fixed at "0", so only the date-time written into the given column sets the rows
// apart.
FileRow Dated(const char* name, int column, const char* dateTime) {
    FileRow row = File(name, "0");
    row[column] = dateTime;
    return row;
}

FileRow Flagged(const char* name, const char* flags) {
    FileRow row = File(name, "0");
    row[colFlags] = flags;
    return row;
}

// Copies every column before colChapter into the entry texts and passes the chapter number twice
// to AddFile. For example, chapter "12" becomes 12 for both arguments; a chapter text that is not
// a number raises StrToInt's conversion error.
FileEntryList EntriesOf(const std::vector<FileRow>& rows) {
    FileEntryList entries;
    for (const FileRow& row : rows) {
        FileTexts texts;
        std::copy(row.begin(), row.begin() + colChapter, texts.begin());
        const int chapter = StrToInt(row[colChapter]);
        entries.AddFile(texts, chapter, chapter);
    }
    return entries;
}

// Writes the rows into the cells directly, without a listing, setting the row count first so every
// row index written exists.
void Show(TStringGrid& grid, const std::vector<FileRow>& rows) {
    grid.SetRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < kFileColumnCount; ++column) grid.SetCells(column, row, rows[row][column]);
    }
}

// Copies the cells of one row into a FileRow; the row is expected to hold no more cells than a
// FileRow has texts.
FileRow Row(const TStringGrid& grid, int row) {
    FileRow texts;
    const auto cells = grid.RowCells(row);
    std::copy(cells.begin(), cells.end(), texts.begin());
    return texts;
}

std::vector<AnsiString> Column(const TStringGrid& grid, int column) {
    std::vector<AnsiString> texts;
    for (int row = 0; row < grid.RowCount(); ++row) texts.push_back(grid.Cells(column, row));
    return texts;
}

// A file grid; the locale's thousands separator restored after a test changed it.
class FileGridTest : public ::testing::Test {
protected:
    // Sets the separator to a comma so the captions below can be written with commas.
    void SetUp() override {
        ShapeAsFileGrid(grid);
        ThousandSeparator = ',';
    }
    // Restores the separator read when the fixture was constructed, so a test that changes it
    // leaves no trace in later tests.
    void TearDown() override { ThousandSeparator = savedSeparator_; }

    TStringGrid grid{nullptr};

private:
    // Initialised at construction, which runs before SetUp, so it holds the separator as it stood
    // before this test.
    char savedSeparator_ = ThousandSeparator;
};

// Chapter 2 holds B and C: their total, 3,000,000,000 + 2,000, is past what 32 bits hold, and
// chapter 3 holds no files.
const std::vector<FileRow> kTwoChapters = {
    File("A", "2000", "1"), File("B", "3000000000", "2"), File("C", "2000", "2"), File("D", "5", "12")};

TEST_F(FileGridTest, FillsTheEntriesOfOneChapterInListOrder) {
    const ChapterFiles files = FillChapterFiles(grid, EntriesOf(kTwoChapters), 2);
    ASSERT_EQ(grid.RowCount(), 2);
    FileRow expected = kTwoChapters[1];
    expected[colSize] = "3,000,000,000";
    EXPECT_EQ(Row(grid, 0), expected);
    EXPECT_EQ(Column(grid, colName), (std::vector<AnsiString>{"B", "C"}));
    EXPECT_EQ(FileDetailsCaption(files), "File Details (2 files - 3,000,002,000 bytes)");
}

// Sizes come from archive headers, so a crafted archive can carry sizes whose sum
// passes what a size holds: the chapter's total then shows the limit it passed.
// The caption shows every total digit for digit.
TEST_F(FileGridTest, AChapterTotalPastTheLimitsOfASizeStopsAtThem) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The highest and lowest values a 64-bit signed size holds.
    const char* kHighest = "9223372036854775807";
    const char* kLowest = "-9223372036854775808";
    struct TotalCase {
        std::vector<FileRow> rows;
        std::int64_t total;
        const char* caption;
    };
    // The third case sums to max - 1 although its running sum passes max after B, so only a total
    // whose exact sum lies beyond the limits stops at them. The fourth is 2^53 + 1, which a double
    // cannot hold exactly, so the total must stay an integer.
    const TotalCase kCases[] = {
        {{File("A", kHighest), File("B", kHighest)}, Limits::max(),
         "File Details (2 files - 9,223,372,036,854,775,807 bytes)"},
        {{File("A", kLowest), File("B", "-1")}, Limits::min(),
         "File Details (2 files - -9,223,372,036,854,775,808 bytes)"},
        {{File("A", kHighest), File("B", "1"), File("C", "-2")}, Limits::max() - 1,
         "File Details (3 files - 9,223,372,036,854,775,806 bytes)"},
        {{File("A", "9007199254740993")}, 9007199254740993, "File Details (1 files - 9,007,199,254,740,993 bytes)"},
    };
    for (const TotalCase& c : kCases) {
        const ChapterFiles files = FillChapterFiles(grid, EntriesOf(c.rows), 1);
        EXPECT_EQ(files.total, c.total);
        EXPECT_EQ(FileDetailsCaption(files), c.caption);
    }
}

TEST_F(FileGridTest, AChapterWithoutEntriesShowsNoFiles) {
    // Rows from an earlier fill, so the test shows that the empty chapter replaces them rather
    // than leaving them.
    Show(grid, {File("OLD", "1"), File("OLDER", "2")});
    const ChapterFiles files = FillChapterFiles(grid, EntriesOf(kTwoChapters), 3);
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(Row(grid, 0), (FileRow{"No Files", "", "", "", "", "", ""}));
    EXPECT_EQ(FileDetailsCaption(files), "File Details (0 files - 0 bytes)");
}

TEST_F(FileGridTest, SizeCellsKeepTheCommaThatTheSizeKeyReadsBackWhateverTheLocale) {
    // The caption follows the locale's separator while the size cells keep commas, and a size sort
    // still reads them: 2,000 sorts before 3,000,000,000.
    ThousandSeparator = '.';
    const ChapterFiles files = FillChapterFiles(grid, EntriesOf(kTwoChapters), 2);
    EXPECT_EQ(Column(grid, colSize), (std::vector<AnsiString>{"3,000,000,000", "2,000"}));
    EXPECT_EQ(FileDetailsCaption(files), "File Details (2 files - 3.000.002.000 bytes)");
    FileSortState sort;
    SortFileGrid(grid, colSize, sort);
    EXPECT_EQ(Column(grid, colName), (std::vector<AnsiString>{"C", "B"}));
}

// One case of clicks: the rows shown, the sections clicked in order, the names expected top to
// bottom and the direction expected after the last click.
struct SortCase {
    const char* title;
    std::vector<FileRow> rows;
    std::vector<int> clicks;  // section numbers, in order
    std::vector<AnsiString> names;
    bool descending;
};

// Names each parameterised case after its title.
void PrintTo(const SortCase& c, std::ostream* os) { testing_support::PrintName(c.title, os); }

// The tie case fixes the order the sort itself gives to equal keys: E, A, B, D among the four rows
// at ten o'clock, which is not list order. Names compare by character code, so "b" comes after
// "B", and in flags '.' sorts before letters: "..S.." differs from ".H..." at the second
// character. A click on a new column starts ascending whatever the last direction was.
const SortCase kSortCases[] = {
    {"size numerically", {File("A", "100"), File("B", "2,000"), File("C", "30")}, {colSize}, {"C", "A", "B"}, false},
    {"size again descending", {File("A", "100"), File("B", "2,000"), File("C", "30")}, {colSize, colSize},
     {"B", "A", "C"}, true},
    {"size a third time ascending", {File("A", "100"), File("B", "2,000"), File("C", "30")},
     {colSize, colSize, colSize}, {"C", "A", "B"}, false},
    {"sizes past 32 bits", {File("A", "5,000,000,000"), File("B", "3,000,000,000"), File("C", "2,147,483,647")},
     {colSize}, {"C", "B", "A"}, false},
    {"modified by date, then time of the same day",
     {Dated("A", colModified, "2024-01-02 - 10:00:00"), Dated("B", colModified, "2024-01-02 - 09:59:59"),
      Dated("C", colModified, "2023-12-31 - 23:00:00")},
     {colModified}, {"C", "B", "A"}, false},
    {"modified ties in the sort's own order",
     {Dated("A", colModified, "2024-01-01 - 10:00:00"), Dated("B", colModified, "2024-01-01 - 10:00:00"),
      Dated("C", colModified, "2023-05-05 - 05:05:05"), Dated("D", colModified, "2024-01-01 - 10:00:00"),
      Dated("E", colModified, "2024-01-01 - 10:00:00"), Dated("F", colModified, "2022-01-01 - 00:00:00")},
     {colModified}, {"F", "C", "E", "A", "B", "D"}, false},
    {"modified in other layouts beside the grid's",
     {Dated("A", colModified, "2024/01/01 * 10:00:00"), Dated("B", colModified, "2024-01-01 - 10:00:00"),
      Dated("C", colModified, "2024-01-01 - 09:00:00 UTC"), Dated("D", colModified, "2024-01-01 - 09:30:00"),
      Dated("E", colModified, "+024-+1-+1 - +1:+1:+1")},
     {colModified, colModified}, {"A", "B", "D", "C", "E"}, true},
    {"created by year", {Dated("A", colCreated, "2024-01-01 - 00:00:00"), Dated("B", colCreated, "1999-06-30 - 12:00:00")},
     {colCreated}, {"B", "A"}, false},
    {"accessed by second",
     {Dated("A", colAccessed, "2024-01-01 - 00:00:02"), Dated("B", colAccessed, "2024-01-01 - 00:00:01")},
     {colAccessed}, {"B", "A"}, false},
    {"chapter once keeps the rows", {File("B", "1"), File("A", "2"), File("C", "3")}, {colChapter}, {"B", "A", "C"},
     false},
    {"chapter twice reverses them", {File("B", "1"), File("A", "2"), File("C", "3")}, {colChapter, colChapter},
     {"C", "A", "B"}, true},
    {"names by character code", {File("b", "1"), File("AB", "2"), File("B", "3"), File("A", "4")}, {colName},
     {"A", "AB", "B", "b"}, false},
    {"flags with the dot first", {Flagged("A", "A...."), Flagged("B", ".H..."), Flagged("C", "..S..")}, {colFlags},
     {"C", "B", "A"}, false},
    {"another column always ascending", {File("A", "100"), File("B", "2,000"), File("C", "30")},
     {colName, colName, colSize}, {"C", "A", "B"}, false},
};

class FileSortTest : public ::testing::TestWithParam<SortCase> {};

// Clicks each section in turn with one state, then checks the names, the column and direction left
// in the state, and that SortOrder ends as the identity over the rows shown.
void ExpectTheClicksOrderTheRows(TStringGrid& grid, const SortCase& c) {
    FileSortState sort;
    for (int column : c.clicks) SortFileGrid(grid, column, sort);
    EXPECT_EQ(Column(grid, colName), c.names);
    EXPECT_EQ(sort.SortColumn, c.clicks.back());
    EXPECT_EQ(sort.SortDescending, c.descending);
    EXPECT_EQ(sort.SortOrder, IdentityOrder(grid.RowCount()));
}

TEST_P(FileSortTest, SortsByTheClickedColumn) {
    TStringGrid grid(nullptr);
    ShapeAsFileGrid(grid);
    Show(grid, GetParam().rows);
    ExpectTheClicksOrderTheRows(grid, GetParam());
}

// The same clicks on the rows as a chapter of the listing shows them, read from the
// listing rather than from cells.
TEST_P(FileSortTest, SortsAChaptersFilesAsItsCells) {
    TStringGrid grid(nullptr);
    ShapeAsFileGrid(grid);
    // File defaults to chapter "1", so every row of the case lands in the chapter filled here.
    FillChapterFiles(grid, EntriesOf(GetParam().rows), 1);
    ExpectTheClicksOrderTheRows(grid, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Clicks, FileSortTest, ::testing::ValuesIn(kSortCases),
                         ::testing::PrintToStringParamName());

// Pads single digits with a zero: 7 gives "07", 12 gives "12".
AnsiString TwoDigits(int value) { return (value < 10 ? "0" : "") + IntToStr(value); }

// Files of two chapters in turn, each holding rows enough for several tasks. The keys repeat: names sharing far more than a text key's head, some of
// them shorter than it, a few sizes, flags and times. The accessed time is the
// file's own.
std::vector<FileRow> ManyFilesOfTwoChapters() {
    // Even k fall in chapter 1 and odd k in chapter 2. Names repeat through k % 3 and k * 7919 %
    // 150, sizes take five values from "0,000" to "4,000", and the modified time has three days
    // and seven seconds, so every key column has many ties. The accessed time counts k in seconds
    // and is unique to each row: k = 3661 gives "2024-01-01 - 01:01:01".
    const char* flags[] = {".....", "A....", ".H...", "..S.."};
    std::vector<FileRow> files;
    for (int k = 0; k < 4 * kRowsPerRun; ++k) {
        FileRow row = File("", "", k % 2 == 0 ? "1" : "2");
        row[colName] = "FOLDER" + IntToStr(k % 3) + "/FILE" + IntToStr(k * 7919 % 150) + ".TXT";
        row[colSize] = IntToStr(k * 31 % 5) + ",000";
        row[colFlags] = flags[k * 13 % 4];
        row[colModified] = "2024-01-0" + IntToStr(1 + k * 17 % 3) + " - 00:00:0" + IntToStr(k * 11 % 7);
        row[colAccessed] = "2024-01-0" + IntToStr(1 + k / 86400) + " - " + TwoDigits(k / 3600 % 24) + ":" +
                           TwoDigits(k / 60 % 60) + ":" + TwoDigits(k % 60);
        files.push_back(row);
    }
    return files;
}

struct ColumnCase {
    const char* name;
    int column;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

// The accessed column is left out because it serves as each row's identity when two sorts are
// compared.
const ColumnCase kKeyColumns[] = {{"Name", colName}, {"Size", colSize}, {"Flags", colFlags}, {"Modified", colModified}};

class ManyRowsSortTest : public ::testing::TestWithParam<ColumnCase> {};

// The rows of chapter 1 sorted from the listing, on several tasks, and the same
// texts held in cells, sorted on one: the same rows after each click.
TEST_P(ManyRowsSortTest, AChaptersFilesSortOnTasksAsTheirCellsSort) {
    const std::vector<FileRow> files = ManyFilesOfTwoChapters();
    TStringGrid chapter(nullptr);
    ShapeAsFileGrid(chapter);
    FillChapterFiles(chapter, EntriesOf(files), 1);
    TStringGrid cells(nullptr);
    ShapeAsFileGrid(cells);
    std::vector<FileRow> firstChapter;
    // The even rows are chapter 1's, in list order, as the listing-filled grid shows them.
    for (std::size_t k = 0; k < files.size(); k += 2) firstChapter.push_back(files[k]);
    Show(cells, firstChapter);
    FileSortState chapterSort;
    FileSortState cellSort;
    // Two clicks, ascending and then descending, and after each the rows, told apart by their
    // accessed times, must match row by row, ties included.
    for (int click = 0; click < 2; ++click) {
        SortFileGrid(chapter, GetParam().column, chapterSort);
        SortFileGrid(cells, GetParam().column, cellSort);
        const std::vector<AnsiString> sorted = Column(chapter, colAccessed);
        const std::vector<AnsiString> expected = Column(cells, colAccessed);
        ASSERT_EQ(sorted.size(), expected.size());
        // The index of the first row that differs, which equals the row count when every row
        // matches.
        const auto firstDifferent = std::mismatch(sorted.begin(), sorted.end(), expected.begin()).first - sorted.begin();
        EXPECT_EQ(firstDifferent, sorted.end() - sorted.begin()) << "the first row that differs, click " << click;
    }
}

// Tasks that run out of memory change nothing the grid shows: the same rows after
// each click as when memory does not run out.
TEST_P(ManyRowsSortTest, AChaptersFilesSortAsWellWhenTheOtherTasksRunOutOfMemory) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    const FileEntryList entries = EntriesOf(ManyFilesOfTwoChapters());
    TStringGrid starved(nullptr);
    ShapeAsFileGrid(starved);
    FillChapterFiles(starved, entries, 1);
    TStringGrid fed(nullptr);
    ShapeAsFileGrid(fed);
    FillChapterFiles(fed, entries, 1);
    FileSortState starvedSort;
    FileSortState fedSort;
    for (int click = 0; click < 2; ++click) {
        {
            // Only the sort inside this scope runs with failing worker allocations; the other grid
            // sorts with memory as usual.
            const WorkerAllocationsFail failing;
            SortFileGrid(starved, GetParam().column, starvedSort);
        }
        SortFileGrid(fed, GetParam().column, fedSort);
        EXPECT_TRUE(Column(starved, colAccessed) == Column(fed, colAccessed)) << "click " << click;
        EXPECT_EQ(starvedSort.SortDescending, fedSort.SortDescending);
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, ManyRowsSortTest, ::testing::ValuesIn(kKeyColumns),
                         [](const auto& info) { return std::string(info.param.name); });

// Memory that runs out at any allocation of a fill or a sort, of the listing's
// rows or of cells written into the grid, raises the listing's own message, and a
// sort loses no row.
TEST_F(FileGridTest, MemoryThatRunsOutIsToldInTheListingsWords) {
    if (!WorkerAllocationsFail::Possible()) GTEST_SKIP() << "allocations cannot be made to fail in this build";
    const FileEntryList entries = EntriesOf(kTwoChapters);
    // Once with the grid filled from the listing and once with chapter 2's cells written over it,
    // so both sources of rows are tested.
    for (const bool cells : {false, true}) {
        // Makes the first, second, third and later allocations fail in turn until a sort completes
        // with none failing, so every allocation the second click makes is tried.
        for (unsigned nth = 1;; ++nth) {
            FillChapterFiles(grid, entries, 2);
            if (cells) Show(grid, kTwoChapters);
            FileSortState sort;
            // A first ascending click, so the names read next are sorted and can be compared with
            // the rows kept after a failed second click, once those are sorted as well.
            SortFileGrid(grid, colName, sort);
            const std::vector<AnsiString> names = Column(grid, colName);
            try {
                const CallerAllocationFails failing(nth);
                SortFileGrid(grid, colName, sort);
                break;
            } catch (const Exception& error) {
                EXPECT_EQ(error.Message(), "Not enough memory to sort the files of the listing");
            }
            // A failed sort may leave the rows in any order, but the set of names must stay the
            // same.
            std::vector<AnsiString> kept = Column(grid, colName);
            std::sort(kept.begin(), kept.end());
            EXPECT_EQ(kept, names) << "allocation " << nth;
        }
    }
    // The same walk over the allocations of a fill, which must report the listing's own message
    // for showing files.
    for (unsigned nth = 1;; ++nth) {
        try {
            const CallerAllocationFails failing(nth);
            FillChapterFiles(grid, entries, 2);
            break;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), "Not enough memory to show the files of the listing");
        }
    }
}

TEST_F(FileGridTest, ADateSortOfNoFilesRaisesTheConversionErrorAndChangesNothing) {
    // Chapter 3 has no files, so the grid shows the single "No Files" row with empty date cells.
    FillChapterFiles(grid, EntriesOf(kTwoChapters), 3);
    FileSortState sort;
    SortFileGrid(grid, colName, sort);
    try {
        // Reading the empty date cell as a number raises the conversion error, and the earlier
        // name sort is kept in the state.
        SortFileGrid(grid, colModified, sort);
        ADD_FAILURE() << "sorted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'' is not a valid integer value");
    }
    EXPECT_EQ(sort.SortColumn, colName);
    EXPECT_FALSE(sort.SortDescending);
    EXPECT_EQ(Row(grid, 0), (FileRow{"No Files", "", "", "", "", "", ""}));
}

// A cell in the grid's layout that holds no date the run time encodes stops the
// sort with the error of the first such row as the rows stand, the rows and the
// sort as they were.
TEST_F(FileGridTest, ADateSortStopsAtTheFirstRowWhoseDateCannotBeEncoded) {
    // Month 13 and hour 24 are out of range, so neither row's date can be encoded.
    const char* badMonth = "2024-13-01 - 00:00:00";
    const char* badHour = "2024-01-01 - 24:00:00";
    const std::pair<std::vector<FileRow>, const char*> kChapters[] = {
        {{Dated("B", colModified, badHour), Dated("C", colModified, badMonth)}, "Invalid argument to date encode"},
        {{Dated("B", colModified, badMonth), Dated("C", colModified, badHour)}, "Invalid argument to time encode"},
    };
    for (const auto& [rows, message] : kChapters) {
        std::vector<FileRow> chapter = rows;
        chapter.push_back(Dated("A", colModified, "2024-01-01 - 00:00:00"));
        FillChapterFiles(grid, EntriesOf(chapter), 1);
        FileSortState sort;
        // Two name clicks leave the rows descending, C, B, A, so the first bad row as the rows
        // stand is C rather than B, which comes first in list order. In the first chapter C has
        // the bad month, so the date-encode error is raised; in the second it has the bad hour, so
        // the time-encode error is raised.
        SortFileGrid(grid, colName, sort);
        SortFileGrid(grid, colName, sort);
        try {
            SortFileGrid(grid, colModified, sort);
            ADD_FAILURE() << "sorted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), message);
        }
        EXPECT_EQ(sort.SortColumn, colName);
        EXPECT_TRUE(sort.SortDescending);
        EXPECT_EQ(Column(grid, colName), (std::vector<AnsiString>{"C", "B", "A"}));
    }
}

TEST_F(FileGridTest, TheLastSortSurvivesAChapterChange) {
    const FileEntryList entries =
        EntriesOf({File("A", "1", "1"), File("C", "1", "1"), File("B", "1", "2"), File("D", "1", "2"), File("C", "1", "2")});
    // Chapter 1 sorted descending by name; chapter 2 shares the name C with it.
    FillChapterFiles(grid, entries, 1);
    FileSortState sort;
    SortFileGrid(grid, colName, sort);
    SortFileGrid(grid, colName, sort);
    FillChapterFiles(grid, entries, 2);
    // Applies the kept column and direction to chapter 2's rows, D, C, B, without a click changing
    // the direction.
    RepeatFileSort(grid, sort);
    EXPECT_EQ(Column(grid, colName), (std::vector<AnsiString>{"D", "C", "B"}));
    EXPECT_EQ(sort.SortColumn, colName);
    EXPECT_TRUE(sort.SortDescending);
}

TEST_F(FileGridTest, ARepeatThatFailsOnNoFilesKeepsTheDirectionForTheNextChapter) {
    const FileEntryList entries = EntriesOf({Dated("A", colModified, "2024-01-01 - 00:00:01"),
                                           Dated("B", colModified, "2024-01-01 - 00:00:02")});
    FillChapterFiles(grid, entries, 1);
    FileSortState sort;
    SortFileGrid(grid, colModified, sort);
    SortFileGrid(grid, colModified, sort);
    // No entry belongs to chapter 2, so it shows "No Files" and repeating the date sort raises on
    // its empty cell.
    FillChapterFiles(grid, entries, 2);
    EXPECT_THROW(RepeatFileSort(grid, sort), EConvertError);
    // Back in chapter 1, the repeat still sorts descending: B, whose second is later, comes before
    // A.
    FillChapterFiles(grid, entries, 1);
    RepeatFileSort(grid, sort);
    EXPECT_EQ(Column(grid, colName), (std::vector<AnsiString>{"B", "A"}));
    EXPECT_TRUE(sort.SortDescending);
}

TEST_F(FileGridTest, WithoutAChosenSortTheRowsStayInListOrder) {
    Show(grid, {File("B", "1"), File("A", "1")});
    // A new state has no column chosen, so repeating it leaves the rows in list order.
    FileSortState sort;
    RepeatFileSort(grid, sort);
    EXPECT_EQ(Column(grid, colName), (std::vector<AnsiString>{"B", "A"}));
    EXPECT_EQ(sort.SortColumn, kNoSortColumn);
}

}  // namespace
