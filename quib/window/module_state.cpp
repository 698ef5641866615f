// The state of unit Main that lives outside the controls, for the whole run. The
// starting values are given in one place, InitialiseMainUnit, which runs before
// the main window is created.
#include "common/logo_color.h"
#include "quib/window/main.h"

std::array<AnsiString, CommandCount> SwitchSets;
int CurrentCommand;
int PreviousCommand;
int LastAlteredCommand;
bool SwitchSetsModified;
bool ArchiveChanging;
AnsiString ConfigFileName;
AnsiString ExeName;
AnsiString ExeDirectory;
const AnsiString ConfigVersion = "1.0.14";
const AnsiString DefaultConfigName = "Quib.QCF";
AnsiString ShellName;
int SortColumn;
bool SortDescending;
std::unique_ptr<std::vector<int>> SortOrder;
std::unique_ptr<FileEntryList> FileEntries;
const TColor LogoColor = 0x0028D1F6;
TFormMain* FormMain = nullptr;

void InitialiseMainUnit()
{
    SwitchSets.fill("");
    CurrentCommand = 0;
    PreviousCommand = 0;
    LastAlteredCommand = -1;
    SwitchSetsModified = false;
    ArchiveChanging = false;
    ConfigFileName.clear();
    ExeName = Application->ExeName();
    ExeDirectory = ExeName;
    ShellName.clear();
    SortColumn = 8;
    SortDescending = false;
    SortOrder = std::make_unique<std::vector<int>>(1);
    FileEntries = std::make_unique<FileEntryList>();
}
