/*
 * Each row ties a command radio of the window to its caption, the command word JAR32 receives and
 * whether a successful run lists the archive again. CommandIndex returns the index of the first
 * checked row, and GetCommand joins the letters of every checked row, clearing ArchiveChanging if
 * any of them leaves the archive unchanged. CommandNames is built from this table at compile time,
 * so each caption is written once.
 */
#pragma once
// The twenty JAR32 commands of the command panel. The row number is the command
// index, which also indexes SwitchSets and CommandNames.
#include <array>

#include "quib/window/main.h"

struct TCommandRow {
    // A member pointer: each use reads this form's own radio through this->*radio.
    TRadioButton* TFormMain::*radio;
    const char* caption;
    const char* letter;
    bool changesArchive;  // a successful run lists the archive again
};

inline constexpr std::array<TCommandRow, CommandCount> CommandTable{{
    {&TFormMain::raCommandAddFile, "Add Files", "a", true},
    {&TFormMain::raCommandAddChapter, "Add Chapter", "ac", true},
    {&TFormMain::raCommandComment, "Comment Archive", "c", true},
    {&TFormMain::raCommandDeleteFile, "Delete Files", "d", true},
    {&TFormMain::raCommandDeleteAll, "Delete All Files", "da", true},
    {&TFormMain::raCommandDeleteChapter, "Delete Chapters", "dc", true},
    {&TFormMain::raCommandExtract, "Extract Files", "e", false},
    {&TFormMain::raCommandFreshen, "Freshen Files", "f", true},
    {&TFormMain::raCommandListContent, "List Contents", "l", false},
    {&TFormMain::raCommandListChapter, "List Chapters", "lc", false},
    {&TFormMain::raCommandListShort, "List Short Contents", "ls", false},
    {&TFormMain::raCommandListTechnical, "List Technical", "lt", false},
    {&TFormMain::raCommandMove, "Move Files", "m", true},
    {&TFormMain::raCommandRecover, "Recover Header", "rh", false},
    {&TFormMain::raCommandScan, "Scan Locked Files", "sl", false},
    {&TFormMain::raCommandIntegrity, "Test Integrity", "t", false},
    {&TFormMain::raCommandUpdate, "Update Files", "u", true},
    {&TFormMain::raCommandVerbose, "Verbose Listing", "v", false},
    {&TFormMain::raCommandFull, "Extract Full Path", "x", false},
    {&TFormMain::raCommandCopy, "Copy Archive", "y", false},
}};

// The caption of each command by command index.
inline constexpr std::array<const char*, CommandCount> CommandNames = [] {
    std::array<const char*, CommandCount> names{};
    // Row i's caption becomes name i, so a mismatch question names the same command as its radio.
    for (int i = 0; i < CommandCount; ++i) names[i] = CommandTable[i].caption;
    return names;
}();
