#pragma once
// REARJ reads "*", "?" and "[...]" in an archive's name as a pattern, and converts
// every archive the pattern matches.
#include <string>

// True when the name holds such a pattern, a file of exactly that name exists, and
// the pattern matches another file too (in every folder below as well, with
// recurse): REARJ would then convert, and with Delete Original Archive delete,
// archives the person never named. A relative name is taken from the current
// folder.
bool NamesAFileAndOtherArchives(const std::string& archive, bool recurse);
