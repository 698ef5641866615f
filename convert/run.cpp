// The target radio buttons: a click makes its format the target and previews the
// command, a double click runs REARJ on the source archive and reports how it
// ended.
#include <utility>

#include "convert/main.h"
#include "convert/source_pattern.h"
#include "platform/files.h"
#include "common/save_failure.h"
#include "common/start_failure.h"
#include "platform/process.h"

namespace {

constexpr const char* kProgram = "/ReArj.EXE";
constexpr const char* kDefaultLog = "ReArj.LOG";

constexpr std::pair<TRadioButton* TFormMain::*, const char*> kTargets[] = {
    {&TFormMain::raARC, "ARC"}, {&TFormMain::raARJ, "ARJ"}, {&TFormMain::raDWC, "DWC"},
    {&TFormMain::raHYP, "HYP"}, {&TFormMain::raJAR, "J"},   {&TFormMain::raLZH, "LZH"},
    {&TFormMain::raLZS, "LZS"}, {&TFormMain::raPAK, "PAK"}, {&TFormMain::raRAR, "RAR"},
    {&TFormMain::raUC2, "UC2"}, {&TFormMain::raYC, "YC"},   {&TFormMain::raZIP, "ZIP"},
    {&TFormMain::raZOO, "ZOO"},
};

// REARJ's exit codes from 0 on.
constexpr const char* kExitCodeTexts[] = {
    "Success!",
    "File not found.",
    "Not a configured archive.",
    "Target archive already exists.",
    "Not enough disk space.",
    "User skipped or user did not\nselect backup option.",
    "Unpack error. Check the\nsource specification. Source\nmay be password protected.",
    "Pack error. Check the\ntarget spccification.",
    "Target cannot support directories.",
    "Wrong file count.",
    "Wrong byte count.",
    "Internal archive REARJ error.",
    "Rename archive error.",
    "External command error (virus?).",
};

const char* ExitCodeText(int code)
{
    constexpr int known = sizeof kExitCodeTexts / sizeof kExitCodeTexts[0];
    return code >= 0 && code < known ? kExitCodeTexts[code] : "Window closed.";
}

AnsiString ProgramPath(const TFormMain& form)
{
    return form.edPath->Text() + kProgram;
}

// REARJ's piece of a command line: quoted when its folder holds a blank, a quote
// or a command character, so that the line keeps it one word.
AnsiString ProgramPiece(const TFormMain& form)
{
    return platform::WordOnLine(ProgramPath(form));
}

// The archive as one word, whatever its name holds, for REARJ and for the
// interpreter of a visible run.
AnsiString ArchivePiece(const TFormMain& form)
{
    return platform::QuotedWord(form.edArchive->Text());
}

// "Overwrite" starts a fresh log; "Append", or neither mode, keeps it.
AnsiString PrepareLog(const TFormMain& form)
{
    if (!form.raLogOverwrite->Checked()) return form.edLog->Text();
    const AnsiString log = form.edLog->Text().empty() ? kDefaultLog : form.edLog->Text();
    if (platform::FileExists(log)) platform::DeleteFile(log);
    return log;
}

// Visible: in a console of the command interpreter that stays open after REARJ
// ends. Otherwise REARJ itself, waited for, with the whole switch text as one
// argument and the quoted archive as the next; the start keeps the program's own
// name one word.
platform::StartResult StartReArj(const TFormMain& form, bool visible, const AnsiString& switches)
{
    const AnsiString archive = ArchivePiece(form);
    if (visible)
        return platform::RunCommandLine("START /B /WAIT " + ShellName + " /K " + ProgramPiece(form) + " " + switches +
                                        " " + archive);
    return platform::StartWait({ProgramPath(form), switches, archive});
}

void ReportRun(const platform::StartResult& result, bool visible)
{
    if (result.code == -1) {
        Application->MessageBox(StartFailureText(result.error), "Convert Execution Error", MB_OK | MB_ICONSTOP);
        return;
    }
    if (visible) return;
    Application->MessageBox(AnsiString(ExitCodeText(result.code)) +
                                "\n\nCheck \"Options|View Output\" to examine the error.",
                            "Convert Execution Terminated", MB_OK | MB_ICONWARNING);
}

// REARJ reads its commands from ReArj.CFG: when the window's commands could not be
// saved there, the converter would work with the ones the file held before, so the
// run stops and the person is told why. Without a REARJ folder there is no file,
// and the run ends when it enters that folder.
bool ReArjConfigSavedForRun(TFormMain& form)
{
    if (!form.Option("AutoSave").Checked() || form.SaveReArj() == 0 || !Held.reArjConfig ||
        form.edPath->Text().empty())
        return true;
    Application->MessageBox(ConfigurationNotSavedText(ReArjConfigPath(form), form.LastSave) +
                                "\n\nREARJ was not started, so that it does not work with the commands the file "
                                "held before.",
                            "Convert Execution Error", MB_OK | MB_ICONSTOP);
    return false;
}

// Checked in REARJ's directory, where a relative name is found.
bool SourceNamedWhole(const TFormMain& form)
{
    if (!NamesAFileAndOtherArchives(form.edArchive->Text(), form.chRecurse->Checked())) return true;
    Application->MessageBox("REARJ reads the source archive's name\n" + form.edArchive->Text() +
                                "\nas a pattern that matches other archives besides this file, and would convert "
                                "them all.\n\nREARJ was not started.",
                            "Convert Execution Error", MB_OK | MB_ICONSTOP);
    return false;
}

}  // namespace

void TFormMain::EnterReArjDirectory()
{
    if (edPath->Text().empty()) throw ERangeError();
    platform::SetCurrentDrive(AnsiUpperCase(edPath->Text().substr(0, 1))[0]);
    platform::SetCurrentDirectory(edPath->Text());
}

void TFormMain::ClickTarget(TObject*)
{
    SaveTarget();
    TargetFormat.clear();
    for (const auto& [radio, format] : kTargets)
        if ((this->*radio)->Checked()) TargetFormat = format;
    GetTarget();
    grTarget->SetCaption("Target (" + TargetFormat + ")");
    StatusBar->SetSimpleText("REARJ.EXE" + GetSwitches() + " " + edArchive->Text());
}

void TFormMain::raARCDblClick(TObject*)
{
    if (!ReArjConfigSavedForRun(*this)) return;
    const AnsiString switches = GetSwitches();
    StatusBar->SetSimpleText(ProgramPiece(*this) + switches + " " + ArchivePiece(*this));
    StatusBar->Repaint();
    EnterReArjDirectory();
    if (!SourceNamedWhole(*this)) return;
    const AnsiString log = PrepareLog(*this);
    const bool visible = Option("ViewOutput").Checked();
    ReportRun(StartReArj(*this, visible, switches), visible);
    riLog->Clear();
    if (GetSwitches().find("/l") != AnsiString::npos) LoadLog(log);
}

void TFormMain::RegisterRunHandlers()
{
    Handlers(VCL_HANDLER(ClickTarget),
             VCL_HANDLER(raARCDblClick),
             VCL_HANDLER(edLogKeyPress));
}
