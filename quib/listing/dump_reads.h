#pragma once
// The dump's text as the reads of a 300-byte buffer give it: lines of at most 299
// characters with their line break, a longer line as several reads. A CR before
// the line break is dropped, so dumps written with CR LF read the same.
#include <cstddef>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>

using DumpRead = std::function<void(std::string_view)>;
// Fills the first bytes of its span with the next bytes of the dump and tells how
// many; fewer than the span holds only at the end.
using DumpLoad = std::function<std::size_t(std::span<char>)>;

inline constexpr std::size_t kDumpReadLength = 299;

// The reads of one line: nearly every line is one read.
template <typename Read>
void ReadsOfLine(std::string_view line, Read&& read) {
    if (line.size() <= kDumpReadLength) {
        if (!line.empty()) read(line);
        return;
    }
    for (std::size_t start = 0; start < line.size(); start += kDumpReadLength) read(line.substr(start, kDumpReadLength));
}

// The reads of lines that each end in a line break. The text itself is left as it
// is, so that it can be read again. The reader is called line by line directly,
// the dump's lines being many and short.
template <typename Read>
void ReadsOfLines(std::span<const char> lines, Read&& read) {
    const char* const text = lines.data();
    std::size_t start = 0;
    std::string withoutCr;
    while (const void* found = std::memchr(text + start, '\n', lines.size() - start)) {
        const std::size_t lineBreak = static_cast<std::size_t>(static_cast<const char*>(found) - text);
        const std::string_view line(text + start, lineBreak + 1 - start);
        if (lineBreak > start && text[lineBreak - 1] == '\r') {
            withoutCr.assign(line.substr(0, line.size() - 2)).push_back('\n');
            ReadsOfLine(withoutCr, read);
        } else {
            ReadsOfLine(line, read);
        }
        start = lineBreak + 1;
    }
}

// The dump block by block, whatever its line lengths: finished gets the lines each
// block finishes, read the reads of a line too long to wait for its end, and of a
// last line without a break. The blocks start at firstBlockSize bytes and double
// up to blockSize.
void ForEachDumpBlock(const DumpLoad& load, std::size_t firstBlockSize, std::size_t blockSize,
                      const std::function<void(std::span<const char>)>& finished, const DumpRead& read);
