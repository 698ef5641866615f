#include "quib/listing/dump_reads.h"

#include <algorithm>
#include <cstring>
#include <memory>

// An unfinished line longer than a read gives its reads at once, all but a tail
// that may still hold a CR before the break; so a block is never outgrown.
void ForEachDumpBlock(const DumpLoad& load, std::size_t firstBlockSize, std::size_t blockSize,
                      const std::function<void(std::span<const char>)>& finished, const DumpRead& read) {
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize + kDumpReadLength + 1);
    std::size_t kept = 0;
    for (std::size_t size = std::min(std::max<std::size_t>(firstBlockSize, 1), blockSize);; size = std::min(2 * size, blockSize)) {
        const std::size_t loaded = load({block.get() + kept, size});
        const std::size_t end = kept + loaded;
        const std::string_view text(block.get(), end);
        std::size_t start = text.rfind('\n') + 1;  // 0 without a break
        if (start > 0) finished({block.get(), start});
        if (loaded < size) {
            ReadsOfLine(text.substr(start), read);
            return;
        }
        for (; end - start > kDumpReadLength + 1; start += kDumpReadLength) read(text.substr(start, kDumpReadLength));
        kept = end - start;
        std::memmove(block.get(), block.get() + start, kept);
    }
}

