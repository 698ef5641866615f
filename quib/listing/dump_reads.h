#pragma once
// The dump's text as the reads of a 300-byte buffer give it: lines of at most 299
// characters with their line break, a longer line as several reads. A CR before
// the line break is dropped, so dumps written with CR LF read the same.
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

using DumpRead = std::function<void(std::string_view)>;
// Fills the first bytes of its span with the next bytes of the dump and tells how
// many; fewer than the span holds only at the end.
using DumpLoad = std::function<std::size_t(std::span<char>)>;

// The reads of lines that each end in a line break. The text itself is left as it
// is, so that it can be read again.
void ReadsOfLines(std::span<const char> lines, const DumpRead& read);

// The dump block by block, whatever its line lengths: finished gets the lines each
// block finishes, read the reads of a line too long to wait for its end, and of a
// last line without a break.
void ForEachDumpBlock(const DumpLoad& load, std::size_t blockSize,
                      const std::function<void(std::span<const char>)>& finished, const DumpRead& read);
