/*
 * Provides text helpers: trimming, ASCII and UTF-8 case mapping, 1-based search and copy, printf
 * formatting, case-insensitive comparison and path splitting. The UTF-8 functions walk the text
 * with DecodeUtf8, map each code point through MapCase, and re-encode it with AppendUtf8. MapCase
 * uses the C.UTF-8 locale when the system has it and the current locale otherwise. Bytes that do
 * not decode are copied unchanged, or ordered after every code point when comparing. The path
 * functions share NameStart and ExtensionStart, so an extension is only ever found in the last
 * name of a path.
 */
#include "vcl/sysutils_strings.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cwctype>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Every byte at or below 0x20 counts as blank, so tabs, newlines and other control characters are
// trimmed too; the unsigned cast keeps bytes 0x80 and above, negative as signed char, from
// counting.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Only 'a'..'z' change; UTF-8 lead and continuation bytes lie above 0x7F and pass through, so
// UpperCase never splits a multi-byte sequence.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// One step through UTF-8 text: the code point at pos and its length in bytes, or
// nothing when the bytes there are not a valid (shortest, non-surrogate) sequence.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The lead byte of a multi-byte sequence: its marker bits, the sequence length and
// the smallest code point that needs that length (anything less is overlong).
struct LeadByte {
    unsigned char mask;
    unsigned char marker;
    std::size_t length;
    char32_t minimum;
};

// DecodeUtf8 searches these rows in order; a lead byte that matches none (a continuation byte
// 0x80..0xBF, or 0xF8..0xFF) is invalid. Example: 0xC3 & 0xE0 == 0xC0 selects the 2-byte row,
// leaving payload bits 0x03.
constexpr LeadByte LeadBytes[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

// Precondition: pos < s.size(). Example: "é" is C3 A9; the 2-byte row gives 0x03, then (0x03 << 6)
// | 0x29 = 0xE9.
std::optional<CodePoint> DecodeUtf8(const AnsiString& s, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) return CodePoint{lead, 1};
    const auto kind = std::find_if(std::begin(LeadBytes), std::end(LeadBytes),
                                   [lead](const LeadByte& b) { return (lead & b.mask) == b.marker; });
    // The length check comes before any continuation byte is read, so a sequence cut off at the
    // end of the text is reported invalid instead of being read past the end.
    if (kind == std::end(LeadBytes) || pos + kind->length > s.size()) return std::nullopt;
    char32_t value = lead & static_cast<unsigned char>(~kind->mask);
    for (std::size_t i = 1; i < kind->length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), values beyond Unicode,
    // and UTF-16 surrogates, so only values AppendUtf8 can re-encode are returned.
    if (value < kind->minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return CodePoint{value, kind->length};
}

// Inverse of DecodeUtf8: the byte count is chosen from the value's range, so 0xE9 becomes C3 A9
// again.
void AppendUtf8(AnsiString& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The case tables of the UTF-8 locale, whatever the program's current locale is;
// the current locale's tables when this system lacks the UTF-8 locale.
locale_t Utf8Locale() {
    // Created once on first use and kept for the process; a null result, when the locale is
    // absent, is what MapCase checks to fall back.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

char32_t MapCase(char32_t c, bool upper) {
    const auto wide = static_cast<wint_t>(c);
    const locale_t locale = Utf8Locale();
    if (locale != static_cast<locale_t>(nullptr))
        return static_cast<char32_t>(upper ? towupper_l(wide, locale) : towlower_l(wide, locale));
    return static_cast<char32_t>(upper ? std::towupper(wide) : std::towlower(wide));
}

// A mapped code point may need a different number of bytes than the original, so the result can
// differ in length from s and reserve is only a starting size.
AnsiString MapUtf8Case(const AnsiString& s, bool upper) {
    AnsiString out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const auto cp = DecodeUtf8(s, pos);
        // An undecodable byte is copied alone and the walk resumes at the next byte, so one bad
        // byte never swallows the valid text after it.
        if (!cp) {
            out += s[pos++];
            continue;
        }
        AppendUtf8(out, MapCase(cp->value, upper));
        pos += cp->length;
    }
    return out;
}

// Sort key of one character for case-insensitive ordering: the upper-case code
// point, or for a byte that is not valid UTF-8 a value above every code point.
char32_t FoldedUnit(const AnsiString& s, std::size_t& pos) {
    const auto cp = DecodeUtf8(s, pos);
    // Example: a lone 0xFF yields 0x1100FF, ordered after every code point and among invalid bytes
    // by byte value; pos advances one byte.
    if (!cp) return 0x110000 + static_cast<unsigned char>(s[pos++]);
    pos += cp->length;
    return MapCase(cp->value, true);
}

}  // namespace

AnsiString TrimLeft(const AnsiString& s) {
    const auto first = std::find_if_not(s.begin(), s.end(), IsBlank);
    return AnsiString(first, s.end());
}

AnsiString TrimRight(const AnsiString& s) {
    // base() of the reverse iterator points just past the last non-blank byte; for an empty or
    // all-blank text it is begin(), giving "".
    const auto last = std::find_if_not(s.rbegin(), s.rend(), IsBlank).base();
    return AnsiString(s.begin(), last);
}

AnsiString Trim(const AnsiString& s) { return TrimLeft(TrimRight(s)); }

AnsiString UpperCase(const AnsiString& s) {
    AnsiString out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

AnsiString LowerCase(const AnsiString& s) {
    AnsiString out(s);
    std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
    return out;
}

AnsiString AnsiUpperCase(const AnsiString& s) { return MapUtf8Case(s, true); }
AnsiString AnsiLowerCase(const AnsiString& s) { return MapUtf8Case(s, false); }

int Pos(const AnsiString& sub, const AnsiString& s) {
    // Without this check find would report an empty sub at index 0, which would come back as
    // position 1.
    if (sub.empty()) return 0;
    const auto found = s.find(sub);
    return found == AnsiString::npos ? 0 : static_cast<int>(found) + 1;
}

AnsiString Copy(const AnsiString& s, int index1, int count) {
    // max makes an index below 1 count as 1; long long avoids mixing signed and unsigned in the
    // comparison with the size. Example: Copy("hello", 4, 10) gives start 3, and the count is cut
    // to 5 - 3 = 2, so the result is "lo".
    const long long start = std::max(index1, 1) - 1LL;
    const long long size = static_cast<long long>(s.size());
    if (count <= 0 || start >= size) return {};
    return s.substr(static_cast<std::size_t>(start),
                    static_cast<std::size_t>(std::min<long long>(count, size - start)));
}

// Two passes: the first vsnprintf, on a copy of the arguments because a va_list can be consumed
// only once, measures the length; the second writes into a buffer one byte longer for the
// terminating NUL. A negative length from a formatting error is clamped to 0, giving "".
AnsiString Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    std::vector<char> buffer(static_cast<std::size_t>(std::max(length, 0)) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    va_end(args);
    return AnsiString(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
}

// Returns the difference of the first unequal upper-cased bytes rather than just -1 or 1; when one
// text is a prefix of the other, the longer orders after it.
int CompareText(const AnsiString& a, const AnsiString& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Bytes are compared unsigned after upper-casing, so "a_" orders after "ab": '_' (0x5F) is
        // above 'B' (0x42), and UTF-8 bytes order after all ASCII.
        const int diff = static_cast<unsigned char>(AsciiUpper(a[i])) - static_cast<unsigned char>(AsciiUpper(b[i]));
        if (diff != 0) return diff;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

// The size test only short-cuts; CompareText already gives non-zero for texts of different
// lengths.
bool SameText(const AnsiString& a, const AnsiString& b) { return a.size() == b.size() && CompareText(a, b) == 0; }

// Each text has its own index because equal folded characters can take different byte counts in a
// and b. The result is -1, 0 or 1; when one text runs out first, the one with bytes left orders
// after.
int AnsiCompareText(const AnsiString& a, const AnsiString& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = FoldedUnit(a, i);
        const char32_t y = FoldedUnit(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    return (i < a.size()) - (j < b.size());
}

namespace {

std::size_t NameStart(const AnsiString& path) {
    const auto slash = path.rfind('/');
    // Only '/' delimits, and a path without one is all name.
    return slash == AnsiString::npos ? 0 : slash + 1;
}

// Position of the extension's '.', or npos when the last name has none.
std::size_t ExtensionStart(const AnsiString& path) {
    const auto dot = path.rfind('.');
    // A dot before the last slash, as in "dir.d/file", belongs to a folder, so the file has no
    // extension; a name such as ".profile" counts entirely as extension.
    return (dot == AnsiString::npos || dot < NameStart(path)) ? AnsiString::npos : dot;
}

}  // namespace

AnsiString ExtractFileName(const AnsiString& path) { return path.substr(NameStart(path)); }
AnsiString ExtractFilePath(const AnsiString& path) { return path.substr(0, NameStart(path)); }

AnsiString ExtractFileExt(const AnsiString& path) {
    const auto dot = ExtensionStart(path);
    return dot == AnsiString::npos ? AnsiString() : path.substr(dot);
}

AnsiString ChangeFileExt(const AnsiString& path, const AnsiString& ext) {
    // npos is clamped to the size, so a path without an extension keeps all of it: "a/b" and
    // "a/b.c" both become "a/b.txt" with ".txt".
    return path.substr(0, std::min(ExtensionStart(path), path.size())) + ext;
}
