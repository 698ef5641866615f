// Setup files (*.CCF): one conversion set-up, the source archive and the options
// of the Archives, Basic and Logger tabs; and the File menu that loads and saves
// them.
#include <array>

#include "convert/main.h"
#include "common/keyvalue/key_rules.h"
#include "common/keyvalue/key_table.h"
#include "common/save_failure.h"

namespace {

using keyvalue::CheckText;
using keyvalue::CheckWhenYes;
using keyvalue::Setting;
using Rule = keyvalue::KeyRule<TFormMain>;

constexpr int kCannotOpen = -1;
constexpr const char* kFilter = "Convert Configurations (*.CCF)|*.CCF";
constexpr const char* kExtension = "CCF";
constexpr const char* kDefaultLogValue = "DEFAULT";
constexpr const char* kDefaultBackup = "BAK";

template <TEdit* TFormMain::*edit>
std::string EditText(const TFormMain& form)
{
    return (form.*edit)->Text();
}

// A text that names files, folders or commands keeps its case: names that differ
// by case are different names here. Its box is ticked when the text is not empty.
template <TEdit* TFormMain::*edit, TCheckBox* TFormMain::*box>
void SetSwitchedText(TFormMain& form, const Setting& setting)
{
    (form.*edit)->SetText(setting.written);
    (form.*box)->SetChecked(!setting.value.empty());
}

void ReadArchive(TFormMain& form, const Setting& setting)
{
    form.edArchive->SetText(setting.written);
    SourceFormat = ArchiveFormat(form.edArchive->Text());
    form.grSource->SetCaption("Source (" + SourceFormat + ")");
    form.GetSource();
}

// "Convert" follows the format boxes on every setting line.
void FollowFormatBoxes(TFormMain& form, const Setting&)
{
    form.paConvertExit(&form);
}

std::string BackupText(const TFormMain& form)
{
    return form.chBackupDefault->Checked() ? kDefaultBackup : form.edBackup->Text();
}

void ReadBackup(TFormMain& form, const Setting& setting)
{
    form.edBackup->Clear();
    form.chBackup->SetChecked(!setting.value.empty());
    form.chBackupDefault->SetChecked(setting.value == kDefaultBackup);
    if (!form.chBackupDefault->Checked()) form.edBackup->SetText(setting.value);
}

std::string LogText(const TFormMain& form)
{
    return form.chLog->Checked() && form.edLog->Text().empty() ? kDefaultLogValue : form.edLog->Text();
}

void ReadLog(TFormMain& form, const Setting& setting)
{
    form.edLog->Clear();
    form.chLog->SetChecked(!setting.value.empty());
    if (!form.chLog->Checked()) return;
    if (setting.value == kDefaultLogValue) {
        form.LoadLog("ReArj.LOG");
        return;
    }
    form.edLog->SetText(setting.written);
    form.LoadLog(form.edLog->Text());
}

constexpr std::array<Rule, 33> kSetupKeys{{
    {"Archive", EditText<&TFormMain::edArchive>, ReadArchive},
    {"DeleteOriginal", CheckText<&TFormMain::chDelete>, CheckWhenYes<&TFormMain::chDelete>},
    {"ReportError", [](const TFormMain& form) { return keyvalue::YesNo(!form.chNoError->Checked()); },
     [](TFormMain& form, const Setting& setting) { form.chNoError->SetChecked(!keyvalue::IsYes(setting.value)); }},
    {"ConvertDiskette", CheckText<&TFormMain::chDiskette>, CheckWhenYes<&TFormMain::chDiskette>},
    {"CheckIntegrity", CheckText<&TFormMain::chIntegrity>, CheckWhenYes<&TFormMain::chIntegrity>},
    {"OverwriteTarget", CheckText<&TFormMain::chOverwrite>, CheckWhenYes<&TFormMain::chOverwrite>},
    {"QueryConvert", CheckText<&TFormMain::chQuery>, CheckWhenYes<&TFormMain::chQuery>},
    {"RecurseDirectories", CheckText<&TFormMain::chRecurse>, CheckWhenYes<&TFormMain::chRecurse>},
    {"SkipVerify", CheckText<&TFormMain::chSkip>, CheckWhenYes<&TFormMain::chSkip>},
    {"RunExternal", CheckText<&TFormMain::chCommand>, CheckWhenYes<&TFormMain::chCommand>},
    {"SimulateConvert", CheckText<&TFormMain::chSimulate>, CheckWhenYes<&TFormMain::chSimulate>},
    // The external command comes from REARJ's own configuration file.
    {"ExternalCommand", EditText<&TFormMain::edExternal>, nullptr},
    {"WorkDirectory", EditText<&TFormMain::edWork>, SetSwitchedText<&TFormMain::edWork, &TFormMain::chWork>},
    {"ExcludeMask", EditText<&TFormMain::edExclude>, SetSwitchedText<&TFormMain::edExclude, &TFormMain::chExclude>},
    {"ConvertARC", CheckText<&TFormMain::chConvertARC>, CheckWhenYes<&TFormMain::chConvertARC>},
    {"ConvertARJ", CheckText<&TFormMain::chConvertARJ>, CheckWhenYes<&TFormMain::chConvertARJ>},
    {"ConvertDWC", CheckText<&TFormMain::chConvertDWC>, CheckWhenYes<&TFormMain::chConvertDWC>},
    {"ConvertHYP", CheckText<&TFormMain::chConvertHYP>, CheckWhenYes<&TFormMain::chConvertHYP>},
    {"ConvertJAR", CheckText<&TFormMain::chConvertJAR>, CheckWhenYes<&TFormMain::chConvertJAR>},
    {"ConvertLZH", CheckText<&TFormMain::chConvertLZH>, CheckWhenYes<&TFormMain::chConvertLZH>},
    {"ConvertLZS", CheckText<&TFormMain::chConvertLZS>, CheckWhenYes<&TFormMain::chConvertLZS>},
    {"ConvertPAK", CheckText<&TFormMain::chConvertPAK>, CheckWhenYes<&TFormMain::chConvertPAK>},
    {"ConvertRAR", CheckText<&TFormMain::chConvertRAR>, CheckWhenYes<&TFormMain::chConvertRAR>},
    {"ConvertUC2", CheckText<&TFormMain::chConvertUC2>, CheckWhenYes<&TFormMain::chConvertUC2>},
    {"ConvertYAC", CheckText<&TFormMain::chConvertYAC>, CheckWhenYes<&TFormMain::chConvertYAC>},
    {"ConvertZIP", CheckText<&TFormMain::chConvertZIP>, CheckWhenYes<&TFormMain::chConvertZIP>},
    {"ConvertZOO", CheckText<&TFormMain::chConvertZOO>, CheckWhenYes<&TFormMain::chConvertZOO>},
    {"", nullptr, FollowFormatBoxes},
    {"BackupExtension", BackupText, ReadBackup},
    {"PreExecute", EditText<&TFormMain::edPre>, SetSwitchedText<&TFormMain::edPre, &TFormMain::chPre>},
    {"PostExecute", EditText<&TFormMain::edPost>, SetSwitchedText<&TFormMain::edPost, &TFormMain::chPost>},
    {"LogConvert", LogText, ReadLog},
}};

// The current setup file shows in the caption.
void MakeCurrent(TFormMain& form, const AnsiString& fileName)
{
    form.SetCaption("Convert [" + fileName + "]");
    ConfigFileName = fileName;
}

}  // namespace

// The per-format commands shown go into the table even when the file cannot be
// created. Only a file written whole becomes the current one: the caption names the
// file last saved or loaded, never one a failed save left as it was.
int TFormMain::SaveConfig(const AnsiString& FileName)
{
    SaveSource();
    SaveTarget();
    const std::string text =
        "; ----- Deafult Convert Setup -----\n\n" + keyvalue::SettingLines<TFormMain>(kSetupKeys, *this);
    LastSave = keyvalue::WriteTextFile(FileName, text);
    if (!platform::Created(LastSave)) return kCannotOpen;
    const int closed = keyvalue::CloseResult(LastSave, kCannotOpen);
    if (closed == 0) MakeCurrent(*this, FileName);
    return closed;
}

int TFormMain::LoadConfig(const AnsiString& FileName)
{
    const auto closed = keyvalue::ReadSettings<TFormMain>(FileName, kSetupKeys, *this);
    if (!closed) return kCannotOpen;
    MakeCurrent(*this, FileName);
    return *closed;
}

// A cancelled dialog keeps the current file, which is then loaded again.
void TFormMain::LoadConfiguration1Click(TObject*)
{
    ConfigFileName = GetFile(kFilter, kExtension, ConfigFileName);
    if (!ConfigFileName.empty()) LoadConfig(ConfigFileName);
}

// A save the person asked for says so when it fails.
void TFormMain::SaveConfiguration1Click(TObject*)
{
    SaveConfig(ConfigFileName);
    ConfigurationSaved(LastSave, ConfigFileName);
}

// The chosen name becomes the current file only once a save wrote it whole, so a
// later Save writes the file the caption names.
void TFormMain::SaveConfigurationAsClick(TObject*)
{
    diSave->SetInitialDir(FolderOf(ConfigFileName));
    diSave->SetFileName(ConfigFileName);
    diSave->SetDefaultExt(kExtension);
    diSave->SetFilter(kFilter);
    if (!diSave->Execute()) return;
    const AnsiString chosen = diSave->FileName();
    SaveConfig(chosen);
    ConfigurationSaved(LastSave, chosen);
}

void TFormMain::RegisterFileHandlers()
{
    Handlers(VCL_HANDLER(LoadConfiguration1Click),
             VCL_HANDLER(SaveConfiguration1Click),
             VCL_HANDLER(SaveConfigurationAsClick));
}
