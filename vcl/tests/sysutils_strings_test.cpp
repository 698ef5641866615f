/*
 * Tests the string helpers against fixed tables: trimming, ASCII and UTF-8 case mapping, 1-based
 * Pos and Copy, printf-style Format, case-insensitive comparison and file-name splitting.
 */
#include <gtest/gtest.h>

#include "vcl/sysutils.h"

namespace {

struct TrimCase {
    const char* text;
    const char* left;
    const char* right;
    const char* both;
};

// Control characters such as \x01 count as blanks, while bytes above 0x7F are kept.
constexpr TrimCase TrimCases[] = {
    {"  a b  ", "a b  ", "  a b", "a b"},
    {"\t\r\na\x01", "a\x01", "\t\r\na", "a"},
    {"", "", "", ""},
    {" \t ", "", "", ""},
    {"x", "x", "x", "x"},
    {"\xC3\xA9 ", "\xC3\xA9 ", "\xC3\xA9", "\xC3\xA9"},
};

TEST(Trim, RemovesBlanksAndControlCharacters) {
    for (const TrimCase& c : TrimCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TrimLeft(c.text), c.left);
        EXPECT_EQ(TrimRight(c.text), c.right);
        EXPECT_EQ(Trim(c.text), c.both);
    }
}

TEST(Trim, KeepsEmbeddedNul) {
    // The length argument keeps the NUL inside the string, so Trim must go by length and not stop
    // at the first zero byte.
    const AnsiString text("a\0b", 3);
    EXPECT_EQ(Trim(" " + text + " "), text);
}

struct CaseCase {
    const char* text;
    const char* ascii;
    const char* ansi;
};

// UpperCase changes only ASCII letters. AnsiUpperCase also maps some multi-byte sequences, and it
// leaves sequences it cannot read unchanged and does not drop them.
constexpr CaseCase UpperCases[] = {
    {"abc xyz 09", "ABC XYZ 09", "ABC XYZ 09"},
    {"caf\xC3\xA9", "CAF\xC3\xA9", "CAF\xC3\x89"},
    {"\xC3\xBC\xC3\xB1\xC3\xA7", "\xC3\xBC\xC3\xB1\xC3\xA7", "\xC3\x9C\xC3\x91\xC3\x87"},
    {"\xCE\xB1\xCF\x89", "\xCE\xB1\xCF\x89", "\xCE\x91\xCE\xA9"},
    {"a\xFF"
     "b",
     "A\xFF"
     "B",
     "A\xFF"
     "B"},
    {"\xC3", "\xC3", "\xC3"},
    {"\xC3(", "\xC3(", "\xC3("},
    {"\xC0\xA9", "\xC0\xA9", "\xC0\xA9"},
    {"\xED\xA0\x80", "\xED\xA0\x80", "\xED\xA0\x80"},
};

TEST(UpperCase, AsciiOnlyAndUtf8Aware) {
    for (const CaseCase& c : UpperCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpperCase(c.text), c.ascii);
        EXPECT_EQ(AnsiUpperCase(c.text), c.ansi);
    }
}

TEST(LowerCase, AsciiOnlyAndUtf8Aware) {
    EXPECT_EQ(LowerCase("CAF\xC3\x89 X"), "caf\xC3\x89 x");
    EXPECT_EQ(AnsiLowerCase("CAF\xC3\x89 X\xFF"), "caf\xC3\xA9 x\xFF");
}

struct PosCase {
    const char* sub;
    const char* text;
    int pos;
};

// An empty or longer substring gives 0, as does a match that differs only in case.
constexpr PosCase PosCases[] = {
    {"b", "abc", 2}, {"abc", "abc", 1},  {"c", "abcc", 3}, {"x", "abc", 0},
    {"", "abc", 0},  {"abcd", "abc", 0}, {"B", "abc", 0},
};

TEST(Pos, OneBasedZeroWhenAbsent) {
    for (const PosCase& c : PosCases) {
        SCOPED_TRACE(std::string(c.sub) + " in " + c.text);
        EXPECT_EQ(Pos(c.sub, c.text), c.pos);
    }
}

struct CopyCase {
    int index;
    int count;
    const char* result;
};

// Index is 1-based, and values below 1 act as 1. The count is cut to the text's end, a count of
// zero or less gives an empty result, and a maximal int count must not overflow.
constexpr CopyCase CopyCases[] = {
    {1, 3, "abc"},
    {2, 2, "bc"},
    {4, 10, "def"},
    {6, 1, "f"},
    {7, 1, ""},
    {0, 2, "ab"},
    {-5, 2, "ab"},
    {3, 0, ""},
    {3, -1, ""},
    {1, 6, "abcdef"},
    {2, 2147483647, "bcdef"},
};

TEST(Copy, ClampsToTheText) {
    for (const CopyCase& c : CopyCases) {
        SCOPED_TRACE(std::to_string(c.index) + "," + std::to_string(c.count));
        EXPECT_EQ(Copy("abcdef", c.index, c.count), c.result);
    }
}

TEST(Format, PrintfStyle) {
    // 2.25 printed with one decimal gives "2.2", as C printf does, and is zero-padded to width 5.
    EXPECT_EQ(Format("'%s' is %d (%05.1f)", "x", -3, 2.25), "'x' is -3 (002.2)");
    // A 1000-character argument checks that the result is not cut short.
    const AnsiString longText(1000, 'z');
    EXPECT_EQ(Format("[%s]", longText.c_str()), "[" + longText + "]");
}

TEST(CompareText, AsciiCaseInsensitive) {
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_LT(CompareText("ab", "ABC"), 0);
    // "[" (0x5B) sorts after "a" because letters are folded to upper case first, and 'A' is 0x41.
    EXPECT_GT(CompareText("[", "a"), 0);
    EXPECT_TRUE(SameText("Quib.CFG", "QUIB.cfg"));
    EXPECT_FALSE(SameText("\xC3\xA9", "\xC3\x89"));
    EXPECT_FALSE(SameText("a", "ab"));
}

TEST(AnsiCompareText, FoldsAccentedLetters) {
    EXPECT_EQ(AnsiCompareText("caf\xC3\xA9", "CAF\xC3\x89"), 0);
    EXPECT_LT(AnsiCompareText("apple", "Banana"), 0);
    EXPECT_LT(AnsiCompareText("ab", "abc"), 0);
    EXPECT_GT(AnsiCompareText("z\xFF", "z\xC3\xA9"), 0);
}

struct PathCase {
    const char* path;
    const char* name;
    const char* dir;
    const char* ext;
    const char* changed;  // extension changed to ".LST"
};

// The extension starts at the last dot of the name part only, so "/a.b/c" has none, and ".hidden"
// counts wholly as an extension.
constexpr PathCase PathCases[] = {
    {"/home/u/Quib.CFG", "Quib.CFG", "/home/u/", ".CFG", "/home/u/Quib.LST"},
    {"Quib", "Quib", "", "", "Quib.LST"},
    {"/a.b/c", "c", "/a.b/", "", "/a.b/c.LST"},
    {"/a/c.tar.gz", "c.tar.gz", "/a/", ".gz", "/a/c.tar.LST"},
    {"/a/", "", "/a/", "", "/a/.LST"},
    {"dir/.hidden", ".hidden", "dir/", ".hidden", "dir/.LST"},
};

TEST(FileNames, CutAtTheSlash) {
    for (const PathCase& c : PathCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFilePath(c.path), c.dir);
        EXPECT_EQ(ExtractFileExt(c.path), c.ext);
        EXPECT_EQ(ChangeFileExt(c.path, ".LST"), c.changed);
    }
}

}  // namespace
