#include "quib/listing/stored_spelling.h"

#include <gtest/gtest.h>

#include <string>

#include "vcl/sysutils.h"

namespace {

// Each name as stored, and whether it costs a text of its own: ASCII names up to
// 63 characters are kept as marks, every other name as its text.
const struct {
    std::string stored;
    bool ownText;
} kSpellings[] = {
    {"A.TXT", false},
    {"a.txt", false},
    {"docs/Read Me & more.txt", false},
    {"`az{@AZ[~", false},
    {std::string(63, 'q'), false},
    {std::string(64, 'q'), true},
    {"caf\xc3\xa9.txt", true},
};

TEST(StoredSpellingTest, GivesBackTheNameAsStored) {
    for (const auto& c : kSpellings) {
        TextPool pool;
        const std::string shown = AnsiUpperCase(c.stored);
        const StoredSpelling spelling = StoredSpelling::Keep(c.stored, shown, pool);
        EXPECT_EQ(spelling.Text(shown, pool), c.stored);
        EXPECT_EQ(pool.Held(), c.ownText ? c.stored.size() : 0u) << c.stored;
    }
}

// A name that is not its shown name in another case (a listing of a dump edited by
// hand, or a locale that upper-cases otherwise) is kept whole.
TEST(StoredSpellingTest, KeepsANameThatIsNotTheShownOneInAnotherCaseAsItsText) {
    TextPool pool;
    const StoredSpelling spelling = StoredSpelling::Keep("a.txt", "B.TXT", pool);
    EXPECT_EQ(spelling.Text("B.TXT", pool), "a.txt");
    EXPECT_EQ(StoredSpelling::Keep("", "A.TXT", pool).Text("A.TXT", pool), "A.TXT");
}

// After its pool was taken over behind another's texts, the text is found there.
TEST(StoredSpellingTest, MovesWithItsPool) {
    TextPool first;
    first.Add("some text before");
    TextPool second;
    const StoredSpelling text = StoredSpelling::Keep("caf\xc3\xa9", "CAF\xc3\x89", second);
    const StoredSpelling marks = StoredSpelling::Keep("abc", "ABC", second);
    const std::uint64_t by = first.Append(std::move(second));
    EXPECT_EQ(text.MovedBy(by).Text("CAF\xc3\x89", first), "caf\xc3\xa9");
    EXPECT_EQ(marks.MovedBy(by).Text("ABC", first), "abc");
}

}  // namespace
