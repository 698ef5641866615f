// The main window's creation and close, and the small handlers of its menus and
// logo.
#include <memory>

#include "common/about.h"
#include "common/splash.h"
#include "common/start_step.h"
#include "convert/main.h"
#include "platform/environment.h"
#include "platform/process.h"

namespace {

constexpr const char* kDefaultSetup = "Convert.CCF";

// The base name of the interpreter COMSPEC names, without its extension. Without
// a "." the whole base name stands.
AnsiString InterpreterBaseName()
{
    const AnsiString name = ExtractFileName(platform::GetEnv("comspec").value_or(""));
    return name.substr(0, name.find('.'));
}

}  // namespace

// An error in a file ends the read of that file; it is then not held, and the
// close leaves it as it is. The start goes on with its next step.
void TFormMain::FormCreate(TObject*)
{
    ExeName = Application->ExeName();
    ExeDirectory = ExtractFilePath(ExeName);
    ShowSplash();
    PageControl->SetActivePage(taDetails);
    StatusBar->SetSimplePanel(true);
    Held.stateFile = RanToItsEnd([this] { LoadConvert(); });
    LoadReArj();
    Held.defaultSetup = RanToItsEnd([this] {
        if (Option("AutoLoad").Checked()) LoadConfig(ExeDirectory + kDefaultSetup);
    });
    ShellName = InterpreterBaseName();
}

// Nothing is asked and no failed write is reported: the window closes in any case.
// A file the window does not hold keeps what it has (SaveReArj checks its own).
void TFormMain::FormClose(TObject*, TCloseAction&)
{
    if (Held.stateFile) SaveConvert();
    if (Held.defaultSetup && Option("AutoSave").Checked()) SaveConfig(ExeDirectory + kDefaultSetup);
    SaveReArj();
}

void TFormMain::Exit1Click(TObject*)
{
    Close();
}

void TFormMain::About2Click(TObject*)
{
    Application->CreateForm(FormAbout);
    const std::unique_ptr<TFormAbout> about(FormAbout);
    FormAbout->ShowModal();
    FormAbout = nullptr;
}

void TFormMain::laNuvMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    platform::StartDetached({"EXPLORER.EXE"});
}

void TFormMain::RegisterLifecycleHandlers()
{
    Handlers(VCL_HANDLER(FormCreate),
             VCL_HANDLER(FormClose),
             VCL_HANDLER(Exit1Click),
             VCL_HANDLER(About2Click),
             VCL_HANDLER(laNuvMouseUp));
}
