#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "quib/listing/dump_text.h"

namespace {

// Bytes at either side of the ASCII letters, which the fast paths must leave alone,
// and the letters' own ends.
constexpr std::string_view kBoundaryBytes = "`az{@AZ[09 -";

// Every length a value takes a path for (bytes one at a time, words, sixteen at a
// time, each with an overlapping last step), every boundary byte at every place,
// and a character beyond ASCII at every place, one text after the other in the
// same storage, longer and shorter in turn.
TEST(UpperCaseTextTest, GivesTheLocalesUpperCaseOfEveryTextInTurn) {
    UpperCaseText upper;
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t shift = 0; shift < kBoundaryBytes.size(); ++shift) {
            std::string text;
            for (std::size_t at = 0; at < length; ++at) text += kBoundaryBytes[(at + shift) % kBoundaryBytes.size()];
            upper.Assign(text);
            EXPECT_EQ(std::string_view(upper), AnsiUpperCase(text)) << '"' << text << '"';
        }
        for (std::size_t at = 0; at + 1 < length; ++at) {
            const std::string text = std::string(at, 'q') + "\xc3\xa9" + std::string(length - at - 2, 'q');
            upper.Assign(text);
            EXPECT_EQ(std::string_view(upper), AnsiUpperCase(text)) << '"' << text << '"';
            upper.Assign("x");
            EXPECT_EQ(std::string_view(upper), "X");
        }
    }
}

}  // namespace
