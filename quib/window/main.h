#pragma once
// Quib's main window: the published controls of TFORMMAIN, its event handlers and
// routines, and the state of unit Main that lives outside the controls.
#include <array>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "quib/listing/file_entries.h"
#include "quib/window/main_controls.h"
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
class THeaderSection;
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
    bool UpdateList();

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

    // The panels of the Advanced page: passwords with their visibility toggle,
    // exclusions, the chapter range, the two dates and multiple volumes.
    void chAssumeClick(TObject* Sender);
    void chPasswordClick(TObject* Sender);
    void HandlePassword(TObject* Sender);
    void chPasswordVisibleClick(TObject* Sender);
    void PasswordExit(TObject* Sender);
    void chNewPasswordClick(TObject* Sender);
    void HandleNewPassword(TObject* Sender);
    void chNewPasswordVisibleClick(TObject* Sender);
    void NewPasswordExit(TObject* Sender);
    void chExcludeClick(TObject* Sender);
    void HandleExclude(TObject* Sender);
    void ExitExclude(TObject* Sender);
    void chChapterClick(TObject* Sender);
    void chChapterFirstClick(TObject* Sender);
    void chChapterLastClick(TObject* Sender);
    void loChapterFromChange(TObject* Sender);
    void loChapterToChange(TObject* Sender);
    void spChapterFromClick(TObject* Sender);
    void spChapterToClick(TObject* Sender);
    void chBeforeClick(TObject* Sender);
    void HandleBefore(TObject* Sender);
    void HandleBeforeType(TObject* Sender);
    void BeforeExit(TObject* Sender);
    void chAfterClick(TObject* Sender);
    void HandleAfter(TObject* Sender);
    void HandleAfterType(TObject* Sender);
    void chVolumeClick(TObject* Sender);
    void raVolumeAutoClick(TObject* Sender);
    void raVolumeSpecifyClick(TObject* Sender);
    void HandleVolume(TObject* Sender);
    void VolumeSizeExit(TObject* Sender);
    void chVolumePromptClick(TObject* Sender);

    // The guard of the name fields: a minus sign that would start a JAR32 switch
    // is taken back out as soon as a key is released.
    void EnforceNoSwitch(TEdit* Edit, AnsiString Caption);
    void edContentMaskKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edContentListKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edArchiveKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edOutputKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edWorkKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edListKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edFileKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edCommentKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edCommentFileKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edPasswordKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edNewPasswordKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edExcludeListKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void edExcludeMaskKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void loVolumeSizeKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    // The Selection page: the folder JAR32 runs in, the masks or list file naming
    // the files, and the command radios that need an archive name.
    void DriveChange(TObject* Sender);
    void DirectoryChange(TObject* Sender);
    void biFollowClick(TObject* Sender);
    void HandleContent(TObject* Sender);
    void ChangeContent(TObject* Sender);
    void chContentDynamicClick(TObject* Sender);
    void FileSelect(TObject* Sender);
    void FileListChange(TObject* Sender);
    void edArchiveChange(TObject* Sender);
    void raViewArchiveClick(TObject* Sender);
    void raViewFileClick(TObject* Sender);
    void ExitArchiveName(TObject* Sender);
    void edContentKeyPress(TObject* Sender, char& Key);

    // Listing the archive into the details, the chapter grid and FileEntries; the
    // contents grids with their sort.
    void LoadContents();
    void edArchiveKeyPress(TObject* Sender, char& Key);
    void SelectChapter(int Chapter);
    void stChapterClick(TObject* Sender);
    void hcFileSectionClick(THeaderControl* HeaderControl, THeaderSection* Section);
    void hcFileSectionResize(THeaderControl* HeaderControl, THeaderSection* Section);
    void stFileTopLeftChanged(TObject* Sender);
    void Splitter1Moved(TObject* Sender);
    void bookChange(TObject* Sender);
    // After the file grid was refilled: the last sort again, in its direction.
    void RepeatLastSort();

    // The pop-up actions of the contents grids.
    void FileOpenClick(TObject* Sender);
    void FileExtractClick(TObject* Sender);
    void ChapterDeleteClick(TObject* Sender);
    void FileDeleteClick(TObject* Sender);

    // JAR configuration files and the File menu.
    int SaveConfig(const AnsiString& FileName);
    // How the last write of a configuration file ended: the reason a box gives
    // when it failed.
    platform::SaveResult LastSave = platform::SaveResult::Saved;
    int LoadConfig(const AnsiString& FileName);
    void LoadConfiguration1Click(TObject* Sender);
    void SaveConfiguration1Click(TObject* Sender);
    void SaveConfigurationAs1Click(TObject* Sender);

    // The state file "Quib.CFG" and the Options menu.
    int SaveQuib();
    int LoadQuib();
    int OptionIndex(const AnsiString& Name);
    void DetectSwitchClick(TObject* Sender);
    void AutoLoadClick(TObject* Sender);
    void AutoSaveClick(TObject* Sender);
    void ShowHintsClick(TObject* Sender);
    void ViewOutputClick(TObject* Sender);
    void SuppressSuccessClick(TObject* Sender);

    // First run: JAR32.EXE located and the logo bitmap unpacked with it.
    void FirstTime();

    // The file and folder choosers behind the edits' double clicks, and the colour
    // dialog of the colour edits.
    AnsiString GetFile(AnsiString Filter, AnsiString Name);
    AnsiString GetPath(AnsiString Filter, AnsiString Name);
    TColor GetColour(TColor Colour);
    void edArchiveDblClick(TObject* Sender);
    void edContentListDblClick(TObject* Sender);
    void edListDblClick(TObject* Sender);
    void edExcludeListDblClick(TObject* Sender);
    void edFileDblClick(TObject* Sender);
    void edCommentDblClick(TObject* Sender);
    void edCommentFileDblClick(TObject* Sender);
    void edPathDblClick(TObject* Sender);
    void edSwapDblClick(TObject* Sender);
    void edOutputDblClick(TObject* Sender);
    void edWorkDblClick(TObject* Sender);
    void edColourNormalDblClick(TObject* Sender);
    void edColourErrorDblClick(TObject* Sender);
    void edColourSignalDblClick(TObject* Sender);
    void edColourCommentDblClick(TObject* Sender);
    void edColourHighlightDblClick(TObject* Sender);
    void buContentClick(TObject* Sender);
    void buPathClick(TObject* Sender);

    // The layout that follows the window's size.
    void FormResize(TObject* Sender);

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
    void RegisterAdvancedPanelHandlers();
    void RegisterNameGuardHandlers();
    void RegisterSelectionHandlers();
    void RegisterContentsHandlers();
    void RegisterPopupHandlers();
    void RegisterFileMenuHandlers();
    void RegisterOptionHandlers();
    void RegisterChooserHandlers();
    void RegisterLayoutHandlers();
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
// The configuration of the program directory: loaded at start and saved at close
// when the options say so, and the one a run writes when no other is named.
extern const AnsiString DefaultConfigName;
extern AnsiString ShellName;
extern int SortColumn;
extern bool SortDescending;
extern std::unique_ptr<std::vector<int>> SortOrder;
extern std::unique_ptr<FileEntryList> FileEntries;
extern TFormMain* FormMain;

// Gives every variable above its starting value; ExeName comes from the
// application object, which must know the program's path by then.
void InitialiseMainUnit();

// Returns once the file can be opened for reading with writes denied to others,
// that is, once the program writing it has finished; gives up after half a minute.
void WaitForFile(const AnsiString& FileName);

// The entry routine: the words after the program name, joined by blanks.
int WinMain(const AnsiString& CommandLine);
