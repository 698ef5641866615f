/*
 * FormatIndex scans FormatNames from slot 0, and ArchiveFormat's upper-cased extension is the name
 * looked up there, e.g. "c:/x.zip" gives "ZIP", slot 11.
 */
#include "convert/format_table.h"

const std::array<AnsiString, FormatCount> FormatNames = {
    "ARC", "ARJ", "DWC", "HYP", "J", "LZS", "LZH", "PAK", "RAR", "UC2", "YC", "ZIP", "ZOO",
};

int FormatIndex(const AnsiString& name)
{
    for (int slot = 0; slot < FormatCount; ++slot)
        if (FormatNames[slot] == name) return slot;
    return -1;
}

AnsiString ArchiveFormat(const AnsiString& archive)
{
    const std::size_t dot = archive.rfind('.');
    if (dot == AnsiString::npos || archive.find_first_of("/:", dot) != AnsiString::npos) return "";
    return AnsiUpperCase(archive.substr(dot + 1));
}
