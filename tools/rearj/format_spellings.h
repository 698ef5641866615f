#pragma once
// The converter finds an archive's format by comparing the archive's extension with
// the names of its configuration's blocks byte for byte, while the front-end names
// every format in upper case and most archives carry their extension in lower case.
// So each block is repeated under the other spellings of its name.
#include <cstddef>
#include <string>
#include <vector>

namespace rearj {

// The converter reads this many format blocks of its configuration and ignores the
// rest (the "VIRUS" line is no block).
inline constexpr std::size_t kFormatsRead = 25;

// The configuration (without CRs) followed by its blocks repeated under other
// spellings of their names, while fewer than kFormatsRead blocks stand in it: first
// the spelling each archive named on the command line has as its extension, then
// every name in lower case, then in upper case, then every other mix of the two. A
// spelling that names a block already is not added.
std::string WithOtherSpellings(const std::string& configuration, const std::vector<std::string>& archives);

}  // namespace rearj
