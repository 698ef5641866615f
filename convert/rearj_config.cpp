#include "convert/rearj_config.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t kVirusWordLength = 5;

// A command line of a block: the program up to the first blank, the switches
// after it, so that blanks behind the first one stay in front of the switches.
void SplitCommand(const AnsiString& line, AnsiString& program, AnsiString& switches)
{
    const std::size_t blank = line.find(' ');
    program = line.substr(0, blank);
    switches = blank == AnsiString::npos ? "" : line.substr(blank + 1);
}

void ReadAddLine(Switches& entry, const AnsiString& line) { SplitCommand(line, entry.AddPath, entry.AddSwitch); }

void ReadExtractLine(Switches& entry, const AnsiString& line)
{
    SplitCommand(line, entry.ExtractPath, entry.ExtractSwitch);
}

void ReadSupportLine(Switches& entry, const AnsiString& line) { entry.SupportFlags = AnsiUpperCase(line); }

// The lines of a block after the format's name, in their order, each trimmed.
constexpr void (*kBlockLines[])(Switches& entry, const AnsiString& line) = {
    ReadAddLine,
    ReadExtractLine,
    ReadSupportLine,
};

AnsiString BlockText(const AnsiString& name, const Switches& entry)
{
    return name + "\n " + entry.AddPath + " " + entry.AddSwitch + "\n " + entry.ExtractPath + " " +
           entry.ExtractSwitch + "\n " + entry.SupportFlags + "\n";
}

}  // namespace

void ReArjConfigReader::Feed(const std::string& line)
{
    if (blockLine_) {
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
    blockLine_ = 0;
}

// The lines after a format name belong to its block whatever they hold.
void ReArjConfigReader::FeedBlockLine(const std::string& line)
{
    kBlockLines[*blockLine_](table_[entry_], Trim(line));
    if (++*blockLine_ == std::size(kBlockLines)) blockLine_.reset();
}

std::string ReArjConfigText(const FormatTable& table, const AnsiString& external)
{
    std::string text = Trim(external).empty() ? "" : "VIRUS " + external + "\n";
    for (int slot = 0; slot < NamedFormatCount; ++slot)
        if (!table[slot].AddPath.empty()) text += BlockText(FormatNames[slot], table[slot]);
    return text;
}
