// REARJ's configuration file "ReArj.CFG" as its reader takes it, without the
// window: the file in the pieces a line buffer takes, into the table of formats.
// Only the named formats take commands, each program a word without blanks; and
// the file read again over what it set changes nothing, as a second file that
// repeats the first merges into the table.
#include <cstdlib>

#include "common/keyvalue/text_file.h"
#include "convert/rearj_config.h"
#include "fuzz/support/input_file.h"

namespace {

bool Same(const Switches& a, const Switches& b)
{
    return a.AddPath == b.AddPath && a.AddSwitch == b.AddSwitch && a.ExtractPath == b.ExtractPath &&
           a.ExtractSwitch == b.ExtractSwitch && a.SupportFlags == b.SupportFlags;
}

void Read(const std::string& path, FormatTable& table)
{
    ReArjConfigReader reader(table);
    keyvalue::ReadTextPieces(path, [&reader](const std::string& line) { reader.Feed(line); });
    if (reader.External() && Trim(*reader.External()) != *reader.External()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzz::ScratchFolder() + "/ReArj.CFG";
    fuzz::WriteInput(path, data, size);
    FormatTable table{};
    Read(path, table);
    for (int slot = 0; slot < FormatCount; ++slot) {
        const Switches& entry = table[slot];
        if (slot >= NamedFormatCount && !Same(entry, Switches{})) std::abort();
        if (entry.AddPath.find(' ') != AnsiString::npos || entry.ExtractPath.find(' ') != AnsiString::npos) std::abort();
    }
    FormatTable again = table;
    Read(path, again);
    for (int slot = 0; slot < FormatCount; ++slot)
        if (!Same(again[slot], table[slot])) std::abort();
    return 0;
}
