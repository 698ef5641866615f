// Running the checked JAR32 command: store its switches, ask when another
// command's switches changed last, prepare the folder, list file and
// configuration, start JAR32 and report how it ended.
#include <vector>

#include "common/save_failure.h"
#include "common/start_failure.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/process.h"
#include "quib/commands/command_table.h"
#include "quib/commands/list_file_names.h"
#include "quib/switches/password_items.h"
#include "quib/window/hour_glass.h"
#include "vcl/filectrl.h"

namespace {

constexpr const char* kStartFailureCaption = "Error executing Jar";
constexpr const char* kResultCaption = "Jar execution terminated";

// Exit code 4 has no text of its own: it shares the text of the unknown codes.
constexpr const char* kExitCodeTexts[] = {
    "Success.",
    "Warning.",
    "Fatal error.",
    "CRC error.",
    UnclassifiedText,
    "Disk full or write error.",
    "Cannot open archive.",
    "User error - bad parameters.",
    "Not enough memory.",
    "Not a Jar archive.",
    "Internal error.",
    "User termination - Ctrl-C.",
};

const char* ExitCodeText(int code)
{
    constexpr int known = sizeof kExitCodeTexts / sizeof kExitCodeTexts[0];
    return code >= 0 && code < known ? kExitCodeTexts[code] : UnclassifiedText;
}

AnsiString MismatchQuestion(int altered, int chosen)
{
    return AnsiString("Quib uses a separate set of switches for each command.") +
           "\nUncheck 'Options|Detect Switch Mismatch' to disable this trap." +
           "\n\nThe last command altered was '" + CommandNames[altered] +
           "'\nYou have now chosen to execute '" + CommandNames[chosen] +
           "'\n\nWas that your intention?";
}

// The run goes on unless the switches changed last belong to another command and
// the person, asked about it, says No.
bool ConfirmedCommand(const TFormMain& form)
{
    if (LastAlteredCommand < 0 || LastAlteredCommand == CurrentCommand || !form.DetectSwitch->Checked()) return true;
    return Application->MessageBox(MismatchQuestion(LastAlteredCommand, CurrentCommand), "Confirmation",
                                   MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) != IDNO;
}

// The configuration is written for the run and JAR32 finds it through the
// environment it inherits; without one the variable goes, so that an earlier
// run's file is not used. A file whose save failed holds older settings than the
// window shows: the run stops, the person is told why, and no later start of JAR32
// (a listing) is handed the file either.
bool NameConfigurationFile(TFormMain& form)
{
    if (!form.chSaveConfig->Checked()) {
        platform::SetEnv("JAR_CFG_FILE", "");
        return true;
    }
    if (ConfigFileName.empty()) ConfigFileName = ExeDirectory + DefaultConfigName;
    if (form.SaveConfig(ConfigFileName) != 0) {
        platform::SetEnv("JAR_CFG_FILE", "");
        Application->MessageBox(ConfigurationNotSavedText(ConfigFileName, form.LastSave) +
                                    "\n\nJAR32 was not started, so that it does not work with the settings the "
                                    "file held before.",
                                kStartFailureCaption, MB_ICONSTOP | MB_OK);
        return false;
    }
    platform::SetEnv("JAR_CFG_FILE", ConfigFileName);
    return true;
}

// The pieces are program, command, archive and selection, switches. A visible
// run keeps the console open after JAR32 ends until the person leaves it.
platform::StartResult StartJar32(bool visible, const std::vector<AnsiString>& pieces)
{
    const HourGlassCursor wait;
    if (!visible) return platform::StartWait(pieces);
    return platform::RunCommandLine("START /B /WAIT " + ShellName + " /K " + pieces[0] + " " + pieces[1] + " " +
                                    pieces[2] + " " + pieces[3]);
}

void ReportRun(const platform::StartResult& result, bool visible, bool suppressSuccess)
{
    if (result.code == -1) {
        Application->MessageBox(StartFailureText(result.error), kStartFailureCaption, MB_ICONSTOP | MB_OK);
        return;
    }
    if (visible || (result.code == 0 && suppressSuccess)) return;
    AnsiString text = ExitCodeText(result.code);
    if (result.code != 0) text += "\nCheck \"Options|View Output\" and execute\nthe command again to view the error.";
    Application->MessageBox(text, kResultCaption, MB_ICONWARNING | MB_OK);
}

}  // namespace

void TFormMain::buGoClick(TObject*)
{
    // With no command checked there is nothing to run and no set to store.
    const int command = CommandIndex();
    if (command < 0) return;
    const AnsiString switches = GetSwitch();
    if (switches != SwitchSets[command]) {
        LastAlteredCommand = command;
        SwitchSets[command] = switches;
    }
    if (!ConfirmedCommand(*this)) return;
    const std::vector<AnsiString> pieces{GetProgram(), GetCommand(), GetArchive(), switches};
    ShowCommandLine(pieces[0] + pieces[1] + pieces[2] + PasswordsMasked(pieces[3]));
    // JAR32 runs in the Selection page's folder, so masks and the list file's
    // name resolve there.
    platform::SetCurrentDirectory(Directory->Directory());
    if (chContentUpdate->Checked() &&
        (!ListFileHoldsSelectedNames(*FileList, Directory->Directory()) || !UpdateList()))
        return;
    if (!NameConfigurationFile(*this)) return;
    const bool visible = ViewOutput->Checked();
    const platform::StartResult result = StartJar32(visible, pieces);
    ReportRun(result, visible, SuppressSuccess->Checked());
    // A changed archive is listed again, in the column and direction sorted last.
    if (result.code == 0 && ArchiveChanging) {
        LoadContents();
        RepeatLastSort();
    }
}
