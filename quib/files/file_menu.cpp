// The File menu's configuration items: load any JAR configuration file, save the
// current one again, or save under a new name.
#include "common/save_failure.h"
#include "quib/window/main.h"
#include "vcl/dialogs.h"

namespace {

constexpr const char* kSaveFilter = "Quib Configurations (*.QCF)|*.QCF|JAR Configurations (*.CFG)|*.CFG";
constexpr const char* kOpenFilter =
    "Quib Configurations (*.QCF)|*.QCF|JAR Configurations (*.CFG)|*.CFG|All Files (*.*)|*.*";

}  // namespace

void TFormMain::LoadConfiguration1Click(TObject*)
{
    diOpen->SetFileName(ConfigFileName);
    diOpen->SetInitialDir(ExtractFilePath(ConfigFileName));
    diOpen->SetFilter(kOpenFilter);
    if (diOpen->Execute()) LoadConfig(diOpen->FileName());
}

// The switch sets count as saved only when the file was written, so that a save
// that failed still leaves the question at close; the person is told at once.
void TFormMain::SaveConfiguration1Click(TObject*)
{
    SaveConfig(ConfigFileName);
    if (ConfigurationSaved(LastSave, ConfigFileName)) SwitchSetsModified = false;
}

void TFormMain::SaveConfigurationAs1Click(TObject*)
{
    diSave->SetFilter(kSaveFilter);
    if (!diSave->Execute()) return;
    const AnsiString name = diSave->FileName();
    SaveConfig(name);
    if (ConfigurationSaved(LastSave, name)) SwitchSetsModified = false;
}

void TFormMain::RegisterFileMenuHandlers()
{
    Handlers(VCL_HANDLER(LoadConfiguration1Click),
             VCL_HANDLER(SaveConfiguration1Click),
             VCL_HANDLER(SaveConfigurationAs1Click));
}
