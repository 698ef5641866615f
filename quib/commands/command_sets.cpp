// One switch set per command: leaving a command stores the panels' switches for
// it, choosing one brings its own set back into the panels.
#include <array>

#include "quib/commands/command_table.h"
#include "quib/switches/password_items.h"

namespace {

// The Config page's toggles that clearing a command's switches unticks as well.
constexpr std::array<TCheckBox* TFormMain::*, 6> kToggles{
    &TFormMain::chInteractive, &TFormMain::chHideMarked, &TFormMain::chANSIComment,
    &TFormMain::chStandardError, &TFormMain::chFullPath, &TFormMain::chSaveConfig,
};

}  // namespace

void TFormMain::CommandClick(TObject*)
{
    // With no command checked there is no set to store into or to load.
    const int chosen = CommandIndex();
    if (chosen < 0) return;
    PreviousCommand = CurrentCommand;
    CurrentCommand = chosen;
    const AnsiString switches = GetSwitch();
    if (switches != SwitchSets[PreviousCommand]) {
        SwitchSetsModified = true;
        SwitchSets[PreviousCommand] = switches;
        LastAlteredCommand = PreviousCommand;
    }
    SetSwitch(SwitchSets[CurrentCommand]);
    ShowCommandLine(CommandLineText());
}

void TFormMain::buClearSwitchClick(TObject*)
{
    // The cleared panels reach the command's set at the next command change or run.
    SetSwitch("");
    for (TCheckBox* TFormMain::*toggle : kToggles) (this->*toggle)->SetChecked(false);
}

void TFormMain::buClearAllSwitchClick(TObject* Sender)
{
    SwitchSets.fill("");
    buClearSwitchClick(Sender);
}

void TFormMain::tbListClick(TObject*)
{
    ShowCommandLine(PasswordsMasked(GetSwitch()));
}

void TFormMain::buClearAllClick(TObject*)
{
    SetSwitch("");
}

void TFormMain::RegisterCommandHandlers()
{
    Handlers(VCL_HANDLER(CommandClick),
             VCL_HANDLER(buGoClick),
             VCL_HANDLER(buClearSwitchClick),
             VCL_HANDLER(buClearAllSwitchClick),
             VCL_HANDLER(tbListClick),
             VCL_HANDLER(buClearAllClick));
}
