#pragma once
// Convert's main window: the published controls of TFORMMAIN, its event handlers
// and routines, and the state of unit Main that lives outside the controls.
#include "convert/format_table.h"
#include "convert/main_controls.h"
#include "platform/files.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/pages.h"
#include "vcl/pictures.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils_strings.h"

class TFormMain : public TForm {
public:
#define CONVERT_DECLARE_FIELD(Class, Name) Class* Name = nullptr;
    CONVERT_MAIN_CONTROLS(CONVERT_DECLARE_FIELD)
#undef CONVERT_DECLARE_FIELD

    explicit TFormMain(TComponent* Owner);
    std::string ClassName() const override { return "TFormMain"; }

    // Start, close and the small handlers of the menus and the logo.
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Exit1Click(TObject* Sender);
    void About2Click(TObject* Sender);
    void laNuvMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // The per-format commands of the Config tab and REARJ's configuration file.
    void SaveSource();
    void GetSource();
    void SaveTarget();
    void GetTarget();
    void edArchiveChange(TObject* Sender);
    int SaveReArj();
    // How the last write of a configuration file ended: the reason a box gives
    // when it failed.
    platform::SaveResult LastSave = platform::SaveResult::Saved;
    int LoadReArj();
    void edPathExit(TObject* Sender);
    // Published, bound to no event and called by nobody.
    void edPathEnter(TObject* Sender);
    void edSourceExtractSwitchExit(TObject* Sender);
    void edTargetAddPathExit(TObject* Sender);

    // The REARJ switches, the run and the log view.
    AnsiString GetSwitches();
    void ClickTarget(TObject* Sender);
    void raARCDblClick(TObject* Sender);
    void LoadLog(const AnsiString& FileName);
    void edLogKeyPress(TObject* Sender, char& Key);

    // The state file, the setup files, the File and Options menus.
    int OptionIndex(const AnsiString& Name);
    int SaveConvert();
    int LoadConvert();
    int SaveConfig(const AnsiString& FileName);
    int LoadConfig(const AnsiString& FileName);
    void LoadConfiguration1Click(TObject* Sender);
    void SaveConfiguration1Click(TObject* Sender);
    void SaveConfigurationAsClick(TObject* Sender);
    void AutoSaveClick(TObject* Sender);
    void AutoLoadClick(TObject* Sender);
    void AutoReArjClick(TObject* Sender);
    void ShowHintsClick(TObject* Sender);
    void ViewOutputClick(TObject* Sender);

    // The choosers behind the edits.
    AnsiString GetFile(const AnsiString& Filter, const AnsiString& DefaultExt, const AnsiString& FileName);
    AnsiString GetPath(const AnsiString& Filter);
    void edArchiveDblClick(TObject* Sender);
    void edWorkDblClick(TObject* Sender);
    void edPathDblClick(TObject* Sender);
    void edSourceAddPathDblClick(TObject* Sender);
    void edSourceExtractPathDblClick(TObject* Sender);
    void edTargetAddPathDblClick(TObject* Sender);
    void edTargetExtractPathDblClick(TObject* Sender);
    void edLogDblClick(TObject* Sender);

    // The boxes that switch edits and groups of boxes on and off, and the panels
    // that untick their box when left empty.
    void chWorkClick(TObject* Sender);
    void chExcludeClick(TObject* Sender);
    void chPreClick(TObject* Sender);
    void chPostClick(TObject* Sender);
    void paWorkExit(TObject* Sender);
    void paExcludeExit(TObject* Sender);
    void paPreExit(TObject* Sender);
    void paPostExit(TObject* Sender);
    void chBackupClick(TObject* Sender);
    void chBackupDefaultClick(TObject* Sender);
    void chConvertClick(TObject* Sender);
    void biAllClick(TObject* Sender);
    void biNoneClick(TObject* Sender);
    // Published, bound to no event and called by nobody.
    void paConvertExit(TObject* Sender);
    void chLogClick(TObject* Sender);

    // Widths that follow the window.
    void FormResize(TObject* Sender);

    // The item of the Options menu whose component name holds the text.
    TMenuItem& Option(const AnsiString& Name);

private:
    // REARJ runs, and its log is read, in the REARJ directory. That directory's
    // name must not be empty: its first character names the drive.
    void EnterReArjDirectory();

    // Each group of handlers registers itself with the form reader, so that the
    // form's bindings find them by name.
    void RegisterFields();
    void RegisterLifecycleHandlers();
    void RegisterFormatHandlers();
    void RegisterRunHandlers();
    void RegisterOptionHandlers();
    void RegisterFileHandlers();
    void RegisterChooserHandlers();
    void RegisterInterlockHandlers();
};

// The thirteen boxes of "Internal Archives", from ARC to ZOO.
inline constexpr TCheckBox* TFormMain::*FormatBoxes[] = {
    &TFormMain::chConvertARC, &TFormMain::chConvertARJ, &TFormMain::chConvertDWC, &TFormMain::chConvertHYP,
    &TFormMain::chConvertJAR, &TFormMain::chConvertLZH, &TFormMain::chConvertLZS, &TFormMain::chConvertPAK,
    &TFormMain::chConvertRAR, &TFormMain::chConvertUC2, &TFormMain::chConvertYAC, &TFormMain::chConvertZIP,
    &TFormMain::chConvertZOO,
};

// State of unit Main outside the controls; set to its starting values by
// InitialiseMainUnit before the main window is created.
extern FormatTable SwitchTable;
extern AnsiString SourceFormat;
extern AnsiString TargetFormat;
extern AnsiString ShellName;
extern AnsiString ExeName;
extern AnsiString ExeDirectory;
extern AnsiString ConfigFileName;
extern TFormMain* FormMain;

// Which of the files that the start reads the window's state holds. A file is
// written from that state only once it holds it: a read ended by a bad line holds
// only the lines before it, and writing the file from that state would destroy
// the rest.
struct HeldFiles {
    bool stateFile = false;     // the start read "Convert.CFG" without an error
    bool reArjConfig = false;   // "ReArj.CFG" has been read (or looked for)
    bool defaultSetup = false;  // the start's default setup step ended without an error
};
extern HeldFiles Held;

// REARJ's configuration file in the folder "Path To ReArj" names.
AnsiString ReArjConfigPath(const TFormMain& form);

// The folder part of a file name, without the delimiter after it; empty for a
// name without a folder.
AnsiString FolderOf(const AnsiString& FileName);

// Gives every variable above its starting value.
void InitialiseMainUnit();

// The entry routine: the application, the main window, the message loop.
int WinMain();
