// The contents grids of the View page: the file grid shows one chapter's entries
// of FileEntries; the header control above it carries its captions, sets its
// column widths, scrolls sideways with it and sorts it by the clicked column.
#include <utility>

#include "quib/window/hour_glass.h"
#include "quib/listing/chapter_grid.h"
#include "quib/listing/file_grid.h"
#include "quib/window/main.h"
#include "vcl/comctrls.h"
#include "vcl/grids.h"

namespace {

// The sort state lives in unit Main's variables; it changes only when the sort
// went through, so a cell that no key can read leaves it as it was.
template <class Sort>
void SortWithModuleState(Sort sort)
{
    FileSortState state{*SortOrder, SortColumn, SortDescending};
    sort(state);
    *SortOrder = std::move(state.SortOrder);
    SortColumn = state.SortColumn;
    SortDescending = state.SortDescending;
}

// The width of the header's sections left of a column.
int SectionsWidthBefore(const THeaderControl& header, int column)
{
    int width = 0;
    for (int i = 0; i < column; ++i) width += header.Sections()[i]->Width();
    return width;
}

}  // namespace

void TFormMain::RegisterContentsHandlers()
{
    Handlers(VCL_HANDLER(edArchiveKeyPress),
             VCL_HANDLER(stChapterClick),
             VCL_HANDLER(hcFileSectionClick),
             VCL_HANDLER(hcFileSectionResize),
             VCL_HANDLER(stFileTopLeftChanged),
             VCL_HANDLER(Splitter1Moved),
             VCL_HANDLER(bookChange));
}

void TFormMain::SelectChapter(int Chapter)
{
    HourGlassCursor wait;
    const ChapterFiles files = FillChapterFiles(*stFile, *FileEntries, Chapter);
    ShowNoChaptersWhenEmpty(*stChapter);
    grFile->SetCaption(FileDetailsCaption(files));
}

// Row r of the chapter grid is chapter r; its files come in the column and
// direction sorted last.
void TFormMain::stChapterClick(TObject*)
{
    SelectChapter(stChapter->Row());
    RepeatLastSort();
}

void TFormMain::RepeatLastSort()
{
    // With no sort chosen the rows keep their loaded order and nothing is busy.
    if (SortColumn >= kNoSortColumn) return;
    HourGlassCursor wait;
    SortWithModuleState([this](FileSortState& state) { RepeatFileSort(*stFile, state); });
}

void TFormMain::hcFileSectionClick(THeaderControl*, THeaderSection* Section)
{
    HourGlassCursor wait;
    const int column = Section->Index();
    SortWithModuleState([this, column](FileSortState& state) { SortFileGrid(*stFile, column, state); });
}

// Each grid column is one pixel narrower than its section: that pixel is the
// grid line.
void TFormMain::hcFileSectionResize(THeaderControl*, THeaderSection*)
{
    const int sections = hcFile->Sections().Count();
    for (int i = 0; i < sections; ++i) stFile->SetColWidths(i, hcFile->Sections()[i]->Width() - 1);
    hcFile->SetWidth(SectionsWidthBefore(*hcFile, sections));
}

void TFormMain::stFileTopLeftChanged(TObject*)
{
    hcFile->SetLeft(-SectionsWidthBefore(*hcFile, stFile->LeftCol()));
}

// Dragging the splitter sets the header's height, and with it the row height of
// both grids.
void TFormMain::Splitter1Moved(TObject*)
{
    hcFile->SetHeight(paHeader->Height() - 4);
    stChapter->SetDefaultRowHeight(hcFile->Height());
    stFile->SetDefaultRowHeight(hcFile->Height());
}

// The page just shown takes the layout of the window's present size.
void TFormMain::bookChange(TObject* Sender)
{
    FormResize(Sender);
}
