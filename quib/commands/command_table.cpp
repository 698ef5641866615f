// Which command the panel has chosen, and its command word.
#include "quib/commands/command_table.h"

int TFormMain::CommandIndex()
{
    for (int index = 0; index < CommandCount; ++index) {
        if ((this->*CommandTable[index].radio)->Checked()) return index;
    }
    return -1;
}

AnsiString TFormMain::GetCommand()
{
    // Every radio is read by itself, so the word and the flag come from the same
    // rows even if more than one were ever checked.
    AnsiString command;
    ArchiveChanging = true;
    for (const TCommandRow& row : CommandTable) {
        if (!(this->*row.radio)->Checked()) continue;
        command += row.letter;
        if (!row.changesArchive) ArchiveChanging = false;
    }
    return command + " ";
}
