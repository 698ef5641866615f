// Edits that take a file name or a folder open the one open dialog of the window
// on a double click; the colour edits open the colour dialog. A folder is chosen
// by picking any file inside it.
#include "quib/window/folder_of.h"
#include "quib/window/main.h"
#include "vcl/dialogs.h"

namespace {

constexpr const char* kArchivesFilter = "Archives (*.J)|*.J|All Files (*.*)|*.*";
constexpr const char* kListsFilter = "Lists (*.LST)|*.LST|All Files (*.*)|*.*";
constexpr const char* kCommentsFilter = "Comments (*.CMT)|*.CMT|All Files (*.*)|*.*";
constexpr const char* kJarFilter = "Jar Executable (JAR*.EXE)|JAR*.EXE|All Files (*.*)|*.*";
constexpr const char* kAllFilesFilter = "All Files (*.*)|*.*";

// JAR32's console colours 0 to 15, as the colour dialog's custom colours.
constexpr const char* kConsoleCustomColours[] = {
    "ColorA=00000000", "ColorB=00800000", "ColorC=00008000", "ColorD=00808000",
    "ColorE=00000080", "ColorF=00800080", "ColorG=00008080", "ColorH=00C0C0C0",
    "ColorI=00808080", "ColorJ=00FF0000", "ColorK=0000FF00", "ColorL=00FFFF00",
    "ColorM=000000FF", "ColorN=00FF00FF", "ColorO=0000FFFF", "ColorP=00FFFFFF",
};

// A cancelled dialog empties the edit.
void ChooseFile(TFormMain& form, TEdit& edit, const char* filter)
{
    edit.SetText(form.GetFile(filter, edit.Text()));
}

void ChooseFolder(TFormMain& form, TEdit& edit, const char* filter)
{
    edit.SetText(form.GetPath(filter, edit.Text()));
}

void ChooseColour(TFormMain& form, TEdit& edit)
{
    edit.SetColor(form.GetColour(edit.Color()));
}

}  // namespace

void TFormMain::RegisterChooserHandlers()
{
    Handlers(
        VCL_HANDLER(edArchiveDblClick),         VCL_HANDLER(edContentListDblClick),
        VCL_HANDLER(edListDblClick),            VCL_HANDLER(edExcludeListDblClick),
        VCL_HANDLER(edFileDblClick),            VCL_HANDLER(edCommentDblClick),
        VCL_HANDLER(edCommentFileDblClick),     VCL_HANDLER(edPathDblClick),
        VCL_HANDLER(edSwapDblClick),            VCL_HANDLER(edOutputDblClick),
        VCL_HANDLER(edWorkDblClick),            VCL_HANDLER(edColourNormalDblClick),
        VCL_HANDLER(edColourErrorDblClick),     VCL_HANDLER(edColourSignalDblClick),
        VCL_HANDLER(edColourCommentDblClick),   VCL_HANDLER(edColourHighlightDblClick),
        VCL_HANDLER(buContentClick),            VCL_HANDLER(buPathClick));
}

// The filter index, the title and the initial folder stay as the dialog has them.
AnsiString TFormMain::GetFile(AnsiString Filter, AnsiString Name)
{
    diOpen->SetFileName(Name);
    diOpen->SetFilter(Filter);
    return diOpen->Execute() ? AnsiString(diOpen->FileName()) : AnsiString();
}

AnsiString TFormMain::GetPath(AnsiString Filter, AnsiString Name)
{
    return FolderOf(GetFile(Filter, Name));
}

// The console colours replace whatever custom colours the user made at an
// earlier opening. A cancel leaves the dialog's colour as it was given.
TColor TFormMain::GetColour(TColor Colour)
{
    TStringList custom;
    for (const char* text : kConsoleCustomColours) custom.Add(text);
    diColour->CustomColors().Assign(custom);
    diColour->SetColor(Colour);
    diColour->Execute();
    return diColour->Color();
}

// A cancel keeps the archive name, and nothing is listed.
void TFormMain::edArchiveDblClick(TObject*)
{
    const AnsiString name = GetFile(kArchivesFilter, edArchive->Text());
    if (name.empty()) return;
    edArchive->SetText(name);
    LoadContents();
}

void TFormMain::edContentListDblClick(TObject*) { ChooseFile(*this, *edContentList, kListsFilter); }
void TFormMain::edListDblClick(TObject*) { ChooseFile(*this, *edList, kListsFilter); }
void TFormMain::edExcludeListDblClick(TObject*) { ChooseFile(*this, *edExcludeList, kListsFilter); }
void TFormMain::edFileDblClick(TObject*) { ChooseFile(*this, *edFile, kCommentsFilter); }
void TFormMain::edCommentDblClick(TObject*) { ChooseFile(*this, *edComment, kCommentsFilter); }
void TFormMain::edCommentFileDblClick(TObject*) { ChooseFile(*this, *edCommentFile, kCommentsFilter); }
void TFormMain::edPathDblClick(TObject*) { ChooseFolder(*this, *edPath, kJarFilter); }
void TFormMain::edSwapDblClick(TObject*) { ChooseFolder(*this, *edSwap, kAllFilesFilter); }
void TFormMain::edOutputDblClick(TObject*) { ChooseFolder(*this, *edOutput, kAllFilesFilter); }
void TFormMain::edWorkDblClick(TObject*) { ChooseFolder(*this, *edWork, kAllFilesFilter); }

void TFormMain::edColourNormalDblClick(TObject*) { ChooseColour(*this, *edColourNormal); }
void TFormMain::edColourErrorDblClick(TObject*) { ChooseColour(*this, *edColourError); }
void TFormMain::edColourSignalDblClick(TObject*) { ChooseColour(*this, *edColourSignal); }
void TFormMain::edColourCommentDblClick(TObject*) { ChooseColour(*this, *edColourComment); }
void TFormMain::edColourHighlightDblClick(TObject*) { ChooseColour(*this, *edColourHighlight); }

// Published twins of two double clicks; no control is bound to them.
void TFormMain::buContentClick(TObject* Sender) { edContentListDblClick(Sender); }
void TFormMain::buPathClick(TObject* Sender) { edPathDblClick(Sender); }
