// The main window's creation and close, and the small handlers of its menus and
// logo.
#include "common/about.h"
#include "common/splash.h"
#include "common/start_step.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "quib/window/main.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/grids.h"
#include "vcl/sysutils_dates.h"

namespace {

// Which of the files the start reads were read whole. A bad number ends the read
// of its file with the error box; the state then holds only that file's first
// lines, and the close leaves the file as it is.
struct StartReads {
    bool stateFile = false;
    bool configuration = false;
};

StartReads startReads;

// The base name of the interpreter COMSPEC names, without its extension. Without
// a "." the whole base name stands; without COMSPEC the interpreter that runs
// command lines is CMD.EXE, so a visible run starts that one.
AnsiString InterpreterBaseName()
{
    AnsiString comspec = platform::GetEnv("comspec").value_or("");
    if (comspec.empty()) comspec = "CMD.EXE";
    const AnsiString name = ExtractFileName(comspec);
    return name.substr(0, name.find('.'));
}

// The question at close when switch sets changed; a confirmed file takes the
// current command's switches with it.
void OfferToSaveSwitches(TFormMain& form, const AnsiString& switches)
{
    if (Application->MessageBox("Save Configuration", "Confirmation", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    form.diSave->SetFilter("Quib Configurations (*.QCF)|*.QCF|JAR Configurations (*.CFG)|*.CFG");
    if (!form.diSave->Execute()) return;
    SwitchSets[CurrentCommand] = switches;
    form.SaveConfig(form.diSave->FileName());
    SwitchSetsModified = false;
}

}  // namespace

void TFormMain::QuibCreate(TObject*)
{
    startReads = {};
    ExeDirectory = ExtractFilePath(ExeDirectory);
    FirstTime();
    ShowSplash();
    startReads.stateFile = RanToItsEnd([this] { LoadQuib(); });
    startReads.configuration = RanToItsEnd([this] {
        if (AutoLoad->Checked()) LoadConfig(ExeDirectory + DefaultConfigName);
    });
    stChapter->SetRowCells(0, {"Chapter", "Flags", "Modified", "Created"});
    diSave->SetInitialDir(ExeDirectory);
    diOpen->SetInitialDir(ExeDirectory);
    daBefore->SetDateTime(Date() + EncodeTime(23, 59, 59, 0));
    daAfter->SetDateTime(Date());
    book->SetActivePage(taView);
    ShellName = InterpreterBaseName();
}

void TFormMain::QuibClose(TObject*, TCloseAction&)
{
    SortOrder.reset();
    FileEntries.reset();
    const AnsiString switches = GetSwitch();
    SwitchSetsModified = SwitchSetsModified || SwitchSets[CurrentCommand] != switches;
    if (SwitchSetsModified) OfferToSaveSwitches(*this, switches);
    if (AutoSave->Checked() && startReads.configuration) SaveConfig(ExeDirectory + DefaultConfigName);
    if (startReads.stateFile) SaveQuib();
}

void TFormMain::Exit1Click(TObject*)
{
    Close();
}

void TFormMain::About3Click(TObject*)
{
    ShowAboutBox();
}

void TFormMain::laNuvMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    platform::StartDetached({"EXPLORER.EXE"});
}

void TFormMain::RegisterLifecycleHandlers()
{
    Handlers(VCL_HANDLER(QuibCreate),
             VCL_HANDLER(QuibClose),
             VCL_HANDLER(Exit1Click),
             VCL_HANDLER(About3Click),
             VCL_HANDLER(laNuvMouseUp));
}
