#include "quib/listing/dump_reads.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kReadLength = 299;

// Nearly every line is one read.
void ReadsOfLine(std::string_view line, const DumpRead& read) {
    if (line.size() <= kReadLength) {
        if (!line.empty()) read(line);
        return;
    }
    for (std::size_t start = 0; start < line.size(); start += kReadLength) read(line.substr(start, kReadLength));
}

}  // namespace

void ReadsOfLines(std::span<const char> lines, const DumpRead& read) {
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

// An unfinished line longer than a read gives its reads at once, all but a tail
// that may still hold a CR before the break; so a block is never outgrown.
void ForEachDumpBlock(const DumpLoad& load, std::size_t blockSize,
                      const std::function<void(std::span<const char>)>& finished, const DumpRead& read) {
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize + kReadLength + 1);
    std::size_t kept = 0;
    for (;;) {
        const std::size_t loaded = load({block.get() + kept, blockSize});
        const std::size_t end = kept + loaded;
        const std::string_view text(block.get(), end);
        std::size_t start = text.rfind('\n') + 1;  // 0 without a break
        if (start > 0) finished({block.get(), start});
        if (loaded < blockSize) {
            ReadsOfLine(text.substr(start), read);
            return;
        }
        for (; end - start > kReadLength + 1; start += kReadLength) read(text.substr(start, kReadLength));
        kept = end - start;
        std::memmove(block.get(), block.get() + start, kept);
    }
}

