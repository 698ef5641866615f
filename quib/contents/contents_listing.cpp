// Listing the archive named on the View page: JAR32's technical listing writes the
// dump "Quib.DMP" into the program directory, and its sections fill the archive
// details, the chapter grid and FileEntries, from which the file grid shows the
// last chapter.
#include <utility>

#include "platform/files.h"
#include "platform/process.h"
#include "quib/window/hour_glass.h"
#include "quib/listing/chapter_grid.h"
#include "quib/listing/dump_file.h"
#include "quib/listing/file_grid.h"
#include "quib/listing/grid_update.h"
#include "quib/listing/size_text.h"
#include "quib/listing/sort_index.h"
#include "quib/window/form_field.h"
#include "quib/window/main.h"
#include "vcl/grids.h"

namespace {

constexpr const char* kDumpName = "Quib.DMP";
constexpr char kEnter = 13;

using F = TFormMain;

// The archive-detail edits on the Config page; a listing clears them all first.
constexpr FormField<TEdit> kDetailEdits[] = {
    &F::edArchiveOldSize, &F::edArchiveNewSize,    &F::edArchiveRatio,      &F::edArchiveFlag,
    &F::edArchiveCreate,  &F::edArchiveUpdate,     &F::edArchiveExtract,    &F::edArchiveList,
    &F::edArchiveCreateDate, &F::edArchiveCreateTime, &F::edArchiveModifyDate, &F::edArchiveModifyTime,
};

// The edits that show what the dump's ARCHIVE section gives.
constexpr std::pair<FormField<TEdit>, AnsiString ArchiveDetails::*> kArchiveSectionEdits[] = {
    {&F::edArchiveFlag, &ArchiveDetails::flag},
    {&F::edArchiveCreate, &ArchiveDetails::create},
    {&F::edArchiveUpdate, &ArchiveDetails::update},
    {&F::edArchiveExtract, &ArchiveDetails::extract},
    {&F::edArchiveList, &ArchiveDetails::list},
    {&F::edArchiveCreateDate, &ArchiveDetails::createDate},
    {&F::edArchiveCreateTime, &ArchiveDetails::createTime},
    {&F::edArchiveModifyDate, &ArchiveDetails::modifyDate},
    {&F::edArchiveModifyTime, &ArchiveDetails::modifyTime},
};

// Relative names, the dump's and the archive's, are taken in the program
// directory from here on.
void EnterProgramDirectory()
{
    AnsiString folder = ExtractFilePath(ExeName);
    if (folder.size() > 1) folder.pop_back();
    platform::SetCurrentDirectory(folder);
}

// A name without any "." gets the archive extension.
void CompleteArchiveName(TEdit& archive)
{
    if (archive.Text().find('.') == AnsiString::npos) archive.SetText(Trim(archive.Text()) + ".J");
}

bool ListingRan(TFormMain& form)
{
    HourGlassCursor wait;
    const platform::StartResult run =
        platform::StartWait({form.GetProgram(), "lt", platform::QuotedWord(form.edArchive->Text()), kDumpName});
    return run.code != -1 && platform::FileExists(form.edArchive->Text());
}

// Without an archive, or without a dump of it, both grids go back to their empty
// rows: what they showed belongs to the archive listed before.
void ReportFailedListing(TFormMain& form)
{
    Application->MessageBox("Unable to get details for archive.\nArchive is missing or cannot find JAR32.EXE.", "Error",
                            MB_ICONSTOP | MB_OK);
    form.stChapter->SetRowCount(1);
    form.stFile->SetRowCount(1);
    form.SelectChapter(1);
}

void ShowListing(TFormMain& form, const ArchiveListing& listing)
{
    for (const auto& [edit, text] : kArchiveSectionEdits) (form.*edit)->SetText(listing.details.*text);
    ShowChapters(*form.stChapter, listing);
}

// A bad number stopped the reading. The file grid shows what it read, and nothing of
// the archive listed before: the files read whole, of the chapter a complete
// listing would show, then the file being read as the reader left it. The caption
// counts those rows; the file being read adds no bytes, as its size may be the bad
// number.
void ShowFilesReadBeforeTheError(TFormMain& form, const ArchiveListing& listing)
{
    TStringGrid& grid = *form.stFile;
    GridUpdate update(grid);
    ChapterFiles files = FillChapterFiles(grid, *FileEntries, form.stChapter->RowCount() - 1);
    grid.SetRowCount(files.count + 1);
    grid.SetRowCells(files.count, {listing.scratch.begin(), listing.scratch.end()});
    ++files.count;
    form.grFile->SetCaption(FileDetailsCaption(files));
}

}  // namespace

void TFormMain::LoadContents()
{
    FileEntries->Clear();
    for (const FormField<TEdit> edit : kDetailEdits) (this->*edit)->Clear();
    EnterProgramDirectory();
    platform::DeleteFile(kDumpName);
    CompleteArchiveName(*edArchive);
    if (!ListingRan(*this)) {
        ReportFailedListing(*this);
        return;
    }
    Repaint();
    // The size of the file that was listed, whatever its extension.
    const std::int64_t archiveSize = platform::FileSize(edArchive->Text());
    edArchiveNewSize->SetText(AddThousandSeparators(archiveSize));
    const std::optional<ArchiveListing> listing = ReadListingDump(kDumpName, *FileEntries);
    // JAR32 writes no dump for a file that is no archive.
    if (!listing) {
        ReportFailedListing(*this);
        return;
    }
    ShowListing(*this, *listing);
    if (!listing->error.empty()) {
        ShowFilesReadBeforeTheError(*this, *listing);
        throw EConvertError(listing->error);
    }
    *SortOrder = IdentityOrder(listing->fileCount);
    edArchiveOldSize->SetText(AddThousandSeparators(listing->totalSize));
    edArchiveRatio->SetText(RatioText(listing->totalSize, archiveSize));
    SelectChapter(stChapter->RowCount() - 1);
}

void TFormMain::edArchiveKeyPress(TObject*, char& Key)
{
    if (Key == kEnter && !Trim(edArchive->Text()).empty()) LoadContents();
}
