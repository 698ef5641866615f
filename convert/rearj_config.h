#pragma once
// REARJ's configuration file "ReArj.CFG": an optional "VIRUS" line with the
// external command, then a block of four lines for each configured format: its
// name; a blank, the add program, a blank, its switches; the same for extracting;
// a blank and the support flags.
#include <cstddef>
#include <optional>
#include <string>

#include "convert/format_table.h"

// Reads the file a line at a time into the table. An entry the file does not
// mention keeps what it had, so a second file merges into the table.
class ReArjConfigReader {
public:
    explicit ReArjConfigReader(FormatTable& table) : table_(table) {}

    void Feed(const std::string& line);
    // The command of the last "VIRUS" line, when the file had one.
    const std::optional<AnsiString>& External() const { return external_; }

private:
    void FeedBlockLine(const std::string& line);

    FormatTable& table_;
    int entry_ = -1;                        // the entry whose block is being read
    std::optional<std::size_t> blockLine_;  // the next line of that block after its name
    std::optional<AnsiString> external_;
};

// The whole file for the table: the "VIRUS" line when the command, trimmed, is
// not empty, then the block of every named format whose add program is set.
std::string ReArjConfigText(const FormatTable& table, const AnsiString& external);
