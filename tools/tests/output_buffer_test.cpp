// The dump's buffer: whatever its size, the receiver gets every text, number and
// filled room in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "tools/jar32/output_buffer.h"

namespace {

// One parameter: a readable name for the instance and the buffer capacity in bytes.
struct BufferCase {
    const char* name;
    std::size_t bytes;
};

// The sizes are chosen against the data: 1 byte, 7 (fewer than the 20 digits of the largest
// uint64), 40 (less than the 100-character text) and the default.
const BufferCase kBufferSizes[] = {
    {"OneByte", 1},
    {"SmallerThanADecimal", 7},
    {"SmallerThanTheLongText", 40},
    {"TheDefault", jar::OutputBuffer::kDefaultBytes},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const BufferCase& c, std::ostream* out) {
    *out << c.name;
}

class OutputBufferOfSize : public ::testing::TestWithParam<BufferCase> {};

TEST_P(OutputBufferOfSize, TheReceiverGetsEverythingInOrder) {
    const std::string longText(100, 'x');
    std::string received;
    // The receiver gets each chunk the buffer passes on, and appending them rebuilds the whole
    // output.
    jar::OutputBuffer buffer([&](std::string_view text) { received += text; }, GetParam().bytes);

    buffer.Text("FILE=");
    buffer.Text(longText);
    buffer.Char('\n');
    buffer.Decimal(0);
    buffer.Char(' ');
    buffer.Decimal(std::numeric_limits<std::uint64_t>::max());
    // An empty text must add nothing.
    buffer.Text("");
    // Asks for 12 writable bytes but fills only 6. Commit(room + 6) keeps just those, so "<room>"
    // arrives with nothing after it.
    char* room = buffer.Room(12);
    std::memcpy(room, "<room>", 6);
    buffer.Commit(room + 6);
    buffer.Decimal(1234567890);
    // Passes on whatever is still held in the buffer.
    buffer.Flush();

    // 18446744073709551615 is the largest uint64, 20 digits long.
    EXPECT_EQ(received, "FILE=" + longText + "\n0 18446744073709551615<room>1234567890");
}

TEST_P(OutputBufferOfSize, FlushingTwiceWritesNothingTwice) {
    std::string received;
    jar::OutputBuffer buffer([&](std::string_view text) { received += text; }, GetParam().bytes);

    buffer.Text("alpha");
    buffer.Flush();
    // The second Flush has nothing new, so "alpha" must not arrive twice.
    buffer.Flush();
    buffer.Text("bravo");
    buffer.Flush();

    EXPECT_EQ(received, "alphabravo");
}

// Names each instance after its case, for example
// Sizes/OutputBufferOfSize.FlushingTwiceWritesNothingTwice/OneByte.
INSTANTIATE_TEST_SUITE_P(Sizes, OutputBufferOfSize, ::testing::ValuesIn(kBufferSizes),
                         [](const ::testing::TestParamInfo<BufferCase>& info) { return std::string(info.param.name); });

}  // namespace
