// The Selection page: the folder JAR32 runs in, and the files a command acts on,
// named by masks or by a list file. The drive box, the folder list and the file
// list are not linked to each other; these handlers keep them in step. The masks
// never stay on the file list: it always shows the whole folder, and the files the
// masks pick show as its selection.
#include <algorithm>
#include <vector>

#include "quib/commands/command_table.h"
#include "quib/window/main.h"
#include "vcl/filectrl.h"

namespace {

constexpr const char* kEveryFile = "*.*";
constexpr const char* kListFileName = "QUIB.LST";

// The masks are separated by blanks on the command line and by ";" in the file
// list; each blank becomes one ";", so two blanks give an empty mask between them.
AnsiString FileListMasks(AnsiString masks)
{
    std::replace(masks.begin(), masks.end(), ' ', ';');
    return masks;
}

bool NameBefore(const AnsiString& a, const AnsiString& b) { return AnsiCompareText(a, b) < 0; }

// Two readings of the folder: one under the masks, one of every file. Both come
// sorted by name without regard to case, so each name of the second is looked up
// by one binary search in the first.
void SelectByMasks(TFileListBox& list, const AnsiString& masks)
{
    list.SetMask(FileListMasks(masks));
    const std::vector<AnsiString> picked(list.Items().begin(), list.Items().end());
    list.SetMask(kEveryFile);
    for (int i = 0; i < list.Count(); ++i) {
        list.SetSelected(i, std::binary_search(picked.begin(), picked.end(), list.Items()[i], NameBefore));
    }
    list.SetTopIndex(0);
}

// An edit in use is white and filled with its default; one not in use is empty
// and silver. The focus moves only when the edit can take it (its page shows).
void UseContentEdit(TEdit& edit, bool inUse, const AnsiString& text)
{
    if (inUse) {
        if (edit.CanFocus()) edit.SetFocus();
        edit.SetText(text);
        edit.SetColor(clWhite);
    } else {
        edit.Clear();
        edit.SetColor(clSilver);
    }
}

}  // namespace

void TFormMain::RegisterSelectionHandlers()
{
    Handlers(
        VCL_HANDLER(DriveChange),        VCL_HANDLER(DirectoryChange),    VCL_HANDLER(biFollowClick),
        VCL_HANDLER(HandleContent),      VCL_HANDLER(ChangeContent),      VCL_HANDLER(chContentDynamicClick),
        VCL_HANDLER(FileSelect),         VCL_HANDLER(FileListChange),     VCL_HANDLER(edArchiveChange),
        VCL_HANDLER(raViewArchiveClick), VCL_HANDLER(raViewFileClick),  VCL_HANDLER(ExitArchiveName),
        VCL_HANDLER(edContentKeyPress));
}

// The file list is read afresh before the masks are applied, so that after a
// change of drive the masks' files stay selected, as after a change of folder.
void TFormMain::DriveChange(TObject* Sender)
{
    Directory->SetDrive(Drive->Drive());
    FileList->SetDrive(Drive->Drive());
    FileList->SetDirectory(Directory->Directory());
    FileList->Update();
    ChangeContent(Sender);
}

void TFormMain::DirectoryChange(TObject* Sender)
{
    FileList->SetDirectory(Directory->Directory());
    ChangeContent(Sender);
}

// The archive's folder becomes the Selection page's folder. A name without a
// folder does nothing.
void TFormMain::biFollowClick(TObject* Sender)
{
    const AnsiString folder = ExtractFilePath(edArchive->Text());
    if (!folder.empty()) {
        Drive->SetDrive(folder[0]);
        Drive->Repaint();
    }
    if (folder.size() >= 2) {
        Directory->SetDirectory(folder);
        Directory->Update();
        ChangeContent(Sender);
    }
}

// Every switch of mode starts the new mode afresh: the masks become "*.*" with
// Dynamic Update ticked, or the list file "QUIB.LST" with its update ticked.
void TFormMain::HandleContent(TObject*)
{
    const auto masks = [this] { return raContentMask->Checked(); };
    const auto list = [this] { return raContentList->Checked(); };
    chContentDynamic->SetEnabled(masks());
    chContentDynamic->SetChecked(masks());
    chContentUpdate->SetEnabled(list());
    chContentUpdate->SetChecked(list());
    edContentMask->SetEnabled(masks());
    edContentList->SetEnabled(list());
    UseContentEdit(*edContentList, list(), kListFileName);
    UseContentEdit(*edContentMask, masks(), kEveryFile);
}

void TFormMain::ChangeContent(TObject* Sender)
{
    const AnsiString masks = edContentMask->Text();
    if (raContentMask->Checked() && chContentDynamic->Checked()) SelectByMasks(*FileList, masks);
    FileListChange(Sender);
}

void TFormMain::chContentDynamicClick(TObject* Sender)
{
    if (chContentDynamic->Checked()) ChangeContent(Sender);
}

// A file picked by hand names the files through the list file from then on.
void TFormMain::FileSelect(TObject* Sender)
{
    raContentList->SetChecked(true);
    FileListChange(Sender);
}

void TFormMain::FileListChange(TObject*)
{
    grFileList->SetCaption("File Selection (" + IntToStr(FileList->SelCount()) + " files in this directory)");
}

// The commands need an archive; any text, even blanks, counts as one.
void TFormMain::edArchiveChange(TObject*)
{
    const bool named = !edArchive->Text().empty();
    for (const TCommandRow& row : CommandTable) (this->*row.radio)->SetEnabled(named);
}

void TFormMain::raViewArchiveClick(TObject*)
{
    FileList->SetMask("*.J");
}

// Reads the masks as the file list would take them and keeps nothing: the file
// list stays as it is.
void TFormMain::raViewFileClick(TObject*)
{
    FileListMasks(edContentMask->Text());
}

void TFormMain::ExitArchiveName(TObject*)
{
    grCommand->SetEnabled(!edArchive->Text().empty());
}

// The masks as they will read once the key is in, applied without recounting.
void TFormMain::edContentKeyPress(TObject*, char& Key)
{
    if (raContentMask->Checked()) SelectByMasks(*FileList, edContentMask->Text() + Key);
}
