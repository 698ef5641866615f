#include "quib/listing/text_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 20;

struct Kept {
    TextRef ref;
    std::string text;
};

// Texts of the given lengths, each of its own letter, kept in the pool.
std::vector<Kept> AddTexts(TextPool& pool, const std::vector<std::size_t>& lengths) {
    std::vector<Kept> kept;
    for (const std::size_t length : lengths) {
        std::string text(length, static_cast<char>('a' + kept.size() % 26));
        kept.push_back({pool.Add(text), text});
    }
    return kept;
}

void ExpectViews(const TextPool& pool, const std::vector<Kept>& kept, std::uint64_t movedBy) {
    for (const Kept& k : kept) EXPECT_EQ(pool.View(k.ref.MovedBy(movedBy)), k.text) << k.text.size();
}

// Small pools taken over one after the other go on where the texts before them end,
// so the references a listing uses grow with its texts, not with its pieces.
TEST(TextPoolTest, SmallPoolsTakenOverContinueTheLastBlock) {
    TextPool pool;
    const std::vector<Kept> own = AddTexts(pool, {3, 5});
    std::uint64_t end = 8;
    for (int piece = 0; piece < 100; ++piece) {
        TextPool other;
        const std::vector<Kept> texts = AddTexts(other, {4, 1, 7});
        const std::uint64_t moved = pool.Append(std::move(other));
        EXPECT_EQ(moved, end);
        ExpectViews(pool, texts, moved);
        end += 12;
    }
    EXPECT_EQ(pool.Add("z").Offset(), end);
    EXPECT_EQ(pool.Held(), end + 1);
    ExpectViews(pool, own, 0);
}

TEST(TextPoolTest, PoolsOfSeveralBlocksOrTooBigForTheRestFollowAsTheyStand) {
    TextPool pool;
    const std::vector<Kept> own = AddTexts(pool, {kBlock - 10});
    TextPool tooBig;
    const std::vector<Kept> big = AddTexts(tooBig, {11});
    const std::uint64_t bigMoved = pool.Append(std::move(tooBig));
    EXPECT_EQ(bigMoved, kBlock);
    TextPool several;
    const std::vector<Kept> blocks = AddTexts(several, {kBlock - 1, 2, kBlock, 5});
    const std::uint64_t severalMoved = pool.Append(std::move(several));
    EXPECT_EQ(severalMoved, 2 * kBlock);
    ExpectViews(pool, own, 0);
    ExpectViews(pool, big, bigMoved);
    ExpectViews(pool, blocks, severalMoved);
    EXPECT_EQ(pool.Held(), kBlock - 10 + 11 + 2 * kBlock + 6);
}

// The limit counts the texts held: a text that would pass it is refused, and so is
// a pool whose texts would, with neither pool changed.
TEST(TextPoolTest, TheLimitIsOnTheTextsHeld) {
    TextPool pool(20);
    const std::vector<Kept> own = AddTexts(pool, {10, 6});
    EXPECT_THROW(pool.Add("12345"), std::length_error);
    TextPool other;
    const std::vector<Kept> texts = AddTexts(other, {5});
    EXPECT_THROW(pool.Append(std::move(other)), std::length_error);
    EXPECT_EQ(pool.Held(), 16U);
    EXPECT_EQ(other.Held(), 5U);
    ExpectViews(other, texts, 0);
    const TextRef last = pool.Add("1234");
    EXPECT_EQ(pool.View(last), "1234");
    EXPECT_EQ(pool.Held(), 20U);
    EXPECT_EQ(pool.Add("").Length(), 0U);
    ExpectViews(pool, own, 0);
}

// The blocks grow from a small first one: texts of every length, those longer than
// the block that is open among them, stay where they were added.
TEST(TextPoolTest, TextsStayWhereTheyWereAddedAsTheBlocksGrow) {
    TextPool pool;
    std::vector<std::size_t> lengths;
    for (std::size_t text = 0; text < 40000; ++text) lengths.push_back(1 + text * 7 % 299);
    for (const std::size_t length : {std::size_t{20000}, kBlock / 2 + 1, kBlock, std::size_t{3}}) lengths.push_back(length);
    const std::vector<Kept> kept = AddTexts(pool, lengths);
    ExpectViews(pool, kept, 0);
    TextPool other;
    const std::vector<Kept> taken = AddTexts(other, {40000, 5});
    const std::uint64_t moved = pool.Append(std::move(other));
    ExpectViews(pool, taken, moved);
    ExpectViews(pool, kept, 0);
}

TEST(TextPoolTest, ATextLongerThanABlockIsRefused) {
    TextPool pool;
    EXPECT_THROW(pool.Add(std::string(kBlock + 1, 'x')), std::length_error);
    EXPECT_EQ(pool.Held(), 0U);
}

}  // namespace
