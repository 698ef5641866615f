#pragma once
// Quib's main window: the published controls of TFORMMAIN, its event handlers and
// routines, and the state of unit Main that lives outside the controls.
#include <array>
#include <memory>
#include <vector>

#include "shell/main_controls.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/pages.h"
#include "vcl/stdctrls.h"
#include "vcl/string_list.h"
#include "vcl/sysutils_strings.h"

// Classes of the form that only the sources working them need in full.
class TColorDialog;
class TDateTimePicker;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class THeaderControl;
class TLEdit;
class TOpenDialog;
class TSaveDialog;
class TShape;
class TSplitter;
class TStringGrid;
class TUpDown;

// The number of JAR32 commands the command panel offers.
constexpr int CommandCount = 20;

class TFormMain : public TForm {
public:
#define QUIB_DECLARE_FIELD(Class, Name) Class* Name = nullptr;
    QUIB_MAIN_CONTROLS(QUIB_DECLARE_FIELD)
#undef QUIB_DECLARE_FIELD

    explicit TFormMain(TComponent* Owner);
    std::string ClassName() const override { return "TFormMain"; }

    // Lifecycle and the small handlers of the window.
    void QuibCreate(TObject* Sender);
    void QuibClose(TObject* Sender, TCloseAction& Action);
    void Exit1Click(TObject* Sender);
    void About3Click(TObject* Sender);
    void laNuvMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Commands, the command line and the per-command switch sets.
    AnsiString GetProgram();
    AnsiString GetCommand();
    AnsiString GetArchive();
    int CommandIndex();
    void CommandClick(TObject* Sender);
    void buClearSwitchClick(TObject* Sender);
    void buClearAllSwitchClick(TObject* Sender);
    void tbListClick(TObject* Sender);
    void buClearAllClick(TObject* Sender);

    // Running JAR32.
    void buGoClick(TObject* Sender);
    void UpdateList();

    // Switch text: encoder and decoder.
    AnsiString GetSwitch();
    void SetSwitch(AnsiString Switches);
    AnsiString ExtractSwitchArgument(AnsiString& Text, AnsiString Prefix);

    // Interlocks of the switch panels on the Basic and Medium pages and of Coloured
    // Output on the Config page.
    void chHiddenClick(TObject* Sender);
    void chDirectoryClick(TObject* Sender);
    void chReadClick(TObject* Sender);
    void chArchiveClick(TObject* Sender);
    void chSystemClick(TObject* Sender);
    void chFreshenClick(TObject* Sender);
    void chBitClick(TObject* Sender);
    void chUpdateClick(TObject* Sender);
    void chAccessClick(TObject* Sender);
    void chTestClick(TObject* Sender);
    void chStampClick(TObject* Sender);
    void chSortClick(TObject* Sender);
    void chCompressClick(TObject* Sender);
    void chLockClick(TObject* Sender);
    void chCompressionClick(TObject* Sender);
    void chLongClick(TObject* Sender);
    void chOutputClick(TObject* Sender);
    void chWorkClick(TObject* Sender);
    void chListClick(TObject* Sender);
    void OutputExit(TObject* Sender);
    void WorkExit(TObject* Sender);
    void ListExit(TObject* Sender);
    void chFileClick(TObject* Sender);
    void chCommentClick(TObject* Sender);
    void chCommentFileClick(TObject* Sender);
    void HandleFile(TObject* Sender);
    void HandleComment(TObject* Sender);
    void HandleCommentFile(TObject* Sender);
    void ExitFile(TObject* Sender);
    void ExitComment(TObject* Sender);
    void CommentFileExit(TObject* Sender);
    void chColourClick(TObject* Sender);

private:
    // The command line the status bar shows: program, command, archive and
    // selection, switches.
    AnsiString CommandLineText();
    void ShowCommandLine(const AnsiString& line);

    // Each group of handlers registers itself with the form reader, so that the
    // form's bindings find them by name.
    void RegisterFields();
    void RegisterLifecycleHandlers();
    void RegisterCommandHandlers();
    void RegisterSwitchPanelHandlers();
};

// State of unit Main outside the controls; set to its starting values by
// InitialiseMainUnit before the main window is created.
extern std::array<AnsiString, CommandCount> SwitchSets;
extern int CurrentCommand;
extern int PreviousCommand;
extern int LastAlteredCommand;
extern bool SwitchSetsModified;
extern bool ArchiveChanging;
extern AnsiString ConfigFileName;
extern AnsiString ExeName;
extern AnsiString ExeDirectory;
extern const AnsiString ConfigVersion;
extern AnsiString ShellName;
extern int SortColumn;
extern bool SortDescending;
extern std::unique_ptr<std::vector<int>> SortOrder;
extern std::unique_ptr<TStringList> FileEntries;
extern TFormMain* FormMain;

// Gives every variable above its starting value; ExeName comes from the
// application object, which must know the program's path by then.
void InitialiseMainUnit();

// The entry routine: the words after the program name, joined by blanks.
int WinMain(const AnsiString& CommandLine);
