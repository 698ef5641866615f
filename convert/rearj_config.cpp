#include "convert/rearj_config.h"

#include <algorithm>

namespace {

constexpr int kBlockLinesAfterName = 3;
constexpr std::size_t kVirusWordLength = 5;

// A command line of a block: the program up to the first blank, the switches
// after it, so that blanks behind the first one stay in front of the switches.
void SplitCommand(const AnsiString& line, AnsiString& program, AnsiString& switches)
{
    const std::size_t blank = line.find(' ');
    program = line.substr(0, blank);
    switches = blank == AnsiString::npos ? "" : line.substr(blank + 1);
}

AnsiString BlockText(const AnsiString& name, const Switches& entry)
{
    return name + "\n " + entry.AddPath + " " + entry.AddSwitch + "\n " + entry.ExtractPath + " " +
           entry.ExtractSwitch + "\n " + entry.SupportFlags + "\n";
}

}  // namespace

void ReArjConfigReader::Feed(const std::string& line)
{
    if (blockLine_ > 0) {
        FeedBlockLine(line);
        return;
    }
    AnsiString upper = AnsiUpperCase(line);
    if (upper.find("VIRUS") != AnsiString::npos) {
        // The command keeps its case: program names differ by case here.
        upper.erase(0, kVirusWordLength);
        external_ = Trim(line.substr(std::min(kVirusWordLength, line.size())));
    }
    const int slot = FormatIndex(Trim(upper));
    if (slot < 0 || slot >= NamedFormatCount) return;
    entry_ = slot;
    blockLine_ = kBlockLinesAfterName;
}

// The three lines after a format name belong to its block whatever they hold.
void ReArjConfigReader::FeedBlockLine(const std::string& line)
{
    Switches& entry = table_[entry_];
    switch (blockLine_--) {
    case 3:
        SplitCommand(Trim(line), entry.AddPath, entry.AddSwitch);
        break;
    case 2:
        SplitCommand(Trim(line), entry.ExtractPath, entry.ExtractSwitch);
        break;
    default:
        entry.SupportFlags = AnsiUpperCase(Trim(line));
    }
}

std::string ReArjConfigText(const FormatTable& table, const AnsiString& external)
{
    std::string text = Trim(external).empty() ? "" : "VIRUS " + external + "\n";
    for (int slot = 0; slot < NamedFormatCount; ++slot)
        if (!table[slot].AddPath.empty()) text += BlockText(FormatNames[slot], table[slot]);
    return text;
}
