#pragma once
// The archive formats REARJ knows by extension, and the commands it runs for each:
// one record per format, filled only from REARJ's configuration file and from the
// Config tab.
#include <array>

#include "vcl/sysutils_strings.h"

struct Switches {
    AnsiString AddPath;        // packs an archive of the format; empty: not configured
    AnsiString AddSwitch;
    AnsiString ExtractPath;    // unpacks an archive of the format
    AnsiString ExtractSwitch;
    AnsiString SupportFlags;   // "A" system and hidden files, "D" directories
};

constexpr int FormatCount = 20;
// The named formats come first; the slots after them have no name.
constexpr int NamedFormatCount = 13;

using FormatTable = std::array<Switches, FormatCount>;

// "J" is the JAR format and "YC" the YAC format; "LZS" comes before "LZH".
extern const std::array<AnsiString, FormatCount> FormatNames;

// The first slot whose name equals the text byte for byte, or -1. The empty text
// finds the first unnamed slot.
int FormatIndex(const AnsiString& name);

// The extension of an archive name in upper case without its ".": the text after
// the last "." when no folder delimiter or ":" follows it, else empty. So
// "small.zip" is of the format ZIP, as are "small.Zip" and "small.ZIP"; the
// converter adapter makes the converter find the format in any of these cases.
AnsiString ArchiveFormat(const AnsiString& archive);
