/*
 * Keeps a file's archive spelling in one of two forms: one bit per lower-cased position, packed
 * below kMarksBit, or a reference to its text in the pool. Text undoes whichever form Keep chose,
 * given the same shown name.
 */
#include "quib/listing/stored_spelling.h"

namespace {

constexpr char kCaseBit = 'a' - 'A';

bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

// Marks stand for the name when each of its characters is the one shown or, for
// a letter, its ASCII lower case.
StoredSpelling StoredSpelling::Keep(std::string_view stored, std::string_view shown, TextPool& pool) {
    if (stored.empty()) return StoredSpelling(kMarksBit);
    if (stored.size() == shown.size() && stored.size() <= kMostMarks) {
        std::uint64_t marks = 0;
        bool marked = true;
        for (std::size_t at = 0; at < stored.size() && marked; ++at) {
            if (stored[at] == shown[at]) continue;
            // Stored "Ab" against shown "AB" sets bit 1 alone; any other differing byte ends the
            // loop, and the name goes to the pool.
            marked = IsAsciiLower(stored[at]) && shown[at] == stored[at] - kCaseBit;
            marks |= std::uint64_t{1} << at;
        }
        if (marked) return StoredSpelling(kMarksBit | marks);
    }
    return StoredSpelling(pool.Add(stored).bits);
}

std::string StoredSpelling::Text(std::string_view shown, const TextPool& pool) const {
    if (!HoldsMarks()) return std::string(pool.View(TextRef{bits_}));
    std::string text(shown);
    // Each set bit raises the shown upper-case letter back to its lower case.
    for (std::size_t at = 0; at < text.size() && at < kMostMarks; ++at) {
        if ((bits_ >> at & 1) != 0) text[at] = static_cast<char>(text[at] + kCaseBit);
    }
    return text;
}
