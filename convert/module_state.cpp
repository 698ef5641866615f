// The state of unit Main that lives outside the controls, for the whole run. The
// starting values are given in one place, InitialiseMainUnit, which runs before
// the main window is created.
#include "common/logo_color.h"
#include "convert/main.h"

FormatTable SwitchTable;
AnsiString SourceFormat;
AnsiString TargetFormat;
AnsiString ShellName;
AnsiString ExeName;
AnsiString ExeDirectory;
AnsiString ConfigFileName;
const TColor LogoColor = 0x0028D1F6;
TFormMain* FormMain = nullptr;
HeldFiles Held;

void InitialiseMainUnit()
{
    SwitchTable.fill(Switches{});
    ShellName.clear();
    ExeName.clear();
    ExeDirectory.clear();
    ConfigFileName.clear();
    Held = HeldFiles{};
    SourceFormat = "J";
    TargetFormat = "J";
}
