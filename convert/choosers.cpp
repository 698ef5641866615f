// The file and folder choosers behind the edits: a double click opens the one
// open dialog, which keeps whatever a chooser does not set from its last use.
#include "convert/main.h"

namespace {

constexpr const char* kArchiveFilter =
    "*.ARC|*.ARC|*.ARJ|*.ARJ|*.DWC|*.DWC|*.HYP|*.HYP|*.J|*.J|*.LZH|*.LZH|*.LZS|*.LZS|*.PAK|*.PAK|*.ZIP|*.ZIP|"
    "*.ZOO|*.ZOO";
constexpr const char* kProgramFilter = "Executables|*.EXE";

// The command path edits of the Config tab; the table entry takes the name at the
// next store of its group.
void ChooseProgram(TFormMain& form, TEdit& edit)
{
    edit.SetText(form.GetFile(kProgramFilter, "EXE", edit.Text()));
}

}  // namespace

AnsiString FolderOf(const AnsiString& FileName)
{
    const std::size_t delimiter = FileName.rfind('/');
    return delimiter == AnsiString::npos ? "" : FileName.substr(0, delimiter);
}

// A cancel gives back the initial name, so an edit written from the result stays.
AnsiString TFormMain::GetFile(const AnsiString& Filter, const AnsiString& DefaultExt, const AnsiString& FileName)
{
    diOpen->SetFilter(Filter);
    diOpen->SetDefaultExt(DefaultExt);
    diOpen->SetFileName(FileName);
    return diOpen->Execute() ? diOpen->FileName() : FileName;
}

// The folder of the chosen file; empty on cancel.
AnsiString TFormMain::GetPath(const AnsiString& Filter)
{
    diOpen->SetFilter(Filter);
    return diOpen->Execute() ? FolderOf(diOpen->FileName()) : "";
}

void TFormMain::edArchiveDblClick(TObject*)
{
    edArchive->SetText(GetFile(kArchiveFilter, "ZIP", edArchive->Text()));
}

void TFormMain::edWorkDblClick(TObject*)
{
    edWork->SetText(GetPath("All files (*.*)|*.*"));
}

// REARJ's configuration is read when the edit loses the focus.
void TFormMain::edPathDblClick(TObject*)
{
    const AnsiString folder = GetPath("ReArj.EXE|REARJ.EXE");
    if (!folder.empty()) edPath->SetText(folder);
}

void TFormMain::edSourceAddPathDblClick(TObject*)
{
    ChooseProgram(*this, *edSourceAddPath);
}

void TFormMain::edSourceExtractPathDblClick(TObject*)
{
    ChooseProgram(*this, *edSourceExtractPath);
}

void TFormMain::edTargetAddPathDblClick(TObject*)
{
    ChooseProgram(*this, *edTargetAddPath);
}

void TFormMain::edTargetExtractPathDblClick(TObject*)
{
    ChooseProgram(*this, *edTargetExtractPath);
}

// The log is shown again, also after a cancel.
void TFormMain::edLogDblClick(TObject*)
{
    edLog->SetText(GetFile("Log Files (*.LOG)|*.LOG", "LOG", edLog->Text()));
    LoadLog(edLog->Text());
}

void TFormMain::RegisterChooserHandlers()
{
    Handlers(VCL_HANDLER(edArchiveDblClick),
             VCL_HANDLER(edWorkDblClick),
             VCL_HANDLER(edPathDblClick),
             VCL_HANDLER(edSourceAddPathDblClick),
             VCL_HANDLER(edSourceExtractPathDblClick),
             VCL_HANDLER(edTargetAddPathDblClick),
             VCL_HANDLER(edTargetExtractPathDblClick),
             VCL_HANDLER(edLogDblClick));
}
