/*
 * Tests the conversions between text and numbers and their use of the global DecimalSeparator and
 * ThousandSeparator. The tables give the input, the setting and the expected result or refusal.
 * SeparatorsTest puts back any separator a test changes, so later tests and
 * Separators.StartFromTheCLocale see the starting values. One test builds a de_DE locale to check
 * that the separators come from the locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "vcl/sysutils.h"
#include "vcl/testing/generated_locale.h"

namespace {

// Restores the separators a test changes.
class SeparatorsTest : public ::testing::Test {
protected:
    void TearDown() override {
        DecimalSeparator = savedDecimal_;
        ThousandSeparator = savedThousand_;
    }

private:
    // These members are initialised when the fixture is built, before the test body changes the
    // globals.
    char savedDecimal_ = DecimalSeparator;
    char savedThousand_ = ThousandSeparator;
};

struct IntCase {
    const char* text;
    std::optional<int> value;  // nothing: the text is not a valid integer
};

// Hex text may start with $, 0x or x and wraps to 32 bits: $FFFFFFFF gives -1 and $80000000 gives
// the minimum int. Leading whitespace is skipped but trailing whitespace is refused. A sign cannot
// come before hex, more than eight hex digits are refused, and decimal values outside the int
// range are refused, even when padded with zeros.
constexpr IntCase IntCases[] = {
    {"$FF", 255},
    {"$ff", 255},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"0x1f", 31},
    {"0X1F", 31},
    {"x10", 16},
    {"X10", 16},
    {"  12", 12},
    {"\t\r\n12", 12},
    {"0012", 12},
    {"+5", 5},
    {"-5", -5},
    {"  -5", -5},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"000000000000002147483647", 2147483647},
    {"12 ", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$123456789", std::nullopt},
    {"$FG", std::nullopt},
    {"-$FF", std::nullopt},
    {"+$FF", std::nullopt},
    {"1,000", std::nullopt},
    {"12a", std::nullopt},
    {"1 2", std::nullopt},
    {"--1", std::nullopt},
    {"1.0", std::nullopt},
};

// A refused text must make StrToInt throw EConvertError with the text in quotes, and make
// StrToIntDef return the default 77.
TEST(StrToInt, ParsesOrRejectsWithTheTextInTheMessage) {
    for (const IntCase& c : IntCases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
            EXPECT_EQ(StrToIntDef(c.text, 77), *c.value);
            continue;
        }
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + AnsiString(c.text) + "' is not a valid integer value");
        }
        EXPECT_EQ(StrToIntDef(c.text, 77), 77);
    }
}

// Shows that a conversion error can be caught as the base Exception.
TEST(StrToInt, ErrorIsAnExceptionOfTheRunTime) { EXPECT_THROW(StrToInt("x"), Exception); }

struct FloatCase {
    char decimalSeparator;
    const char* text;
    std::optional<double> value;
};

// Unlike integers, floats may have spaces on both sides. An exponent needs digits. Exponents that
// overflow or underflow are refused, as are INF and hex. Only the current decimal separator is
// accepted.
constexpr FloatCase FloatCases[] = {
    {'.', "1.5", 1.5},
    {'.', "-0.5", -0.5},
    {'.', "+2", 2},
    {'.', "  3.25  ", 3.25},
    {'.', ".5", 0.5},
    {'.', "5.", 5},
    {'.', "1e3", 1000},
    {'.', "1.5E-2", 0.015},
    {'.', "2E+2", 200},
    {'.', "1,5", std::nullopt},
    {'.', "", std::nullopt},
    {'.', "-", std::nullopt},
    {'.', ".", std::nullopt},
    {'.', "1e", std::nullopt},
    {'.', "1e+", std::nullopt},
    {'.', "1.5x", std::nullopt},
    {'.', "1 .5", std::nullopt},
    {'.', "$FF", std::nullopt},
    {'.', "INF", std::nullopt},
    {'.', "1e999", std::nullopt},
    {'.', "1e-999", std::nullopt},
    {',', "1,5", 1.5},
    {',', "-0,25", -0.25},
    {',', "1.5", std::nullopt},
};

// DecimalSeparator is set for each case; the fixture restores it afterwards.
TEST_F(SeparatorsTest, StrToFloatUsesTheDecimalSeparator) {
    for (const FloatCase& c : FloatCases) {
        SCOPED_TRACE(std::string(1, c.decimalSeparator) + " " + c.text);
        DecimalSeparator = c.decimalSeparator;
        if (c.value) {
            EXPECT_DOUBLE_EQ(StrToFloat(c.text), *c.value);
            continue;
        }
        try {
            StrToFloat(c.text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + AnsiString(c.text) + "' is not a valid floating point value");
        }
    }
}

struct FloatTextCase {
    double value;
    const char* text;
};

// FloatToStr keeps 15 significant digits, so 1/3 gives fifteen 3s and 0.1+0.2 gives 0.3. Values of
// 1E15 or more, and values below 0.0001, switch to exponent form with no plus sign and no leading
// zeros: 0.0001 stays plain, but 0.00001 gives 1E-5. Negative zero prints as 0.
const FloatTextCase FloatToStrCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {0.1, "0.1"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {-0.5, "-0.5"},
    {100, "100"},
    {2.5, "2.5"},
    {123456789012345, "123456789012345"},
    {999999999999999, "999999999999999"},
    {1e15, "1E15"},
    {1e20, "1E20"},
    {-1.5e20, "-1.5E20"},
    {0.0001, "0.0001"},
    {0.00012, "0.00012"},
    {0.00001, "1E-5"},
    {1.5e-7, "1.5E-7"},
    {0.1 + 0.2, "0.3"},
    {9.9999999999999999, "10"},
    {INFINITY, "INF"},
    {-INFINITY, "-INF"},
    {NAN, "NAN"},
};

TEST_F(SeparatorsTest, FloatToStrGeneralFormat) {
    for (const FloatTextCase& c : FloatToStrCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(c.value), c.text);
    }
}

TEST_F(SeparatorsTest, FloatToStrWritesTheDecimalSeparator) {
    DecimalSeparator = ',';
    // The exponent form uses the decimal separator too, as in 1,25E-9.
    EXPECT_EQ(FloatToStr(2.5), "2,5");
    EXPECT_EQ(FloatToStr(1.25e-9), "1,25E-9");
}

struct FormatFloatCase {
    const char* format;
    double value;
    const char* text;
};

// A comma anywhere in the integer part turns on grouping. Rounding goes half away from zero, so
// 2.5 gives 3, -2.5 gives -3 and 0.25 with "0.0" gives 0.3. A value that rounds to zero drops its
// minus sign, so -0.4 gives 0. "#" on zero gives empty text, "#.##" drops the leading zero, and
// literal text around the digits is kept.
const FormatFloatCase FormatFloatCases[] = {
    {",#0", 0, "0"},
    {",#0", 999, "999"},
    {",#0", 1000, "1,000"},
    {",#0", 1234567, "1,234,567"},
    {",#0", -1234, "-1,234"},
    {",#0", 1099511627776.0, "1,099,511,627,776"},
    {",#0", 2.5, "3"},
    {",#0", -0.4, "0"},
    {"#,##0", 12345, "12,345"},
    {"#,##0", 12, "12"},
    {"0", 0.5, "1"},
    {"0", -2.5, "-3"},
    {"0", 123, "123"},
    {"000", 7, "007"},
    {"#", 0, ""},
    {"0.0", 0, "0.0"},
    {"0.0", 0.05, "0.1"},
    {"0.0", 0.25, "0.3"},
    {"0.0", -1.25, "-1.3"},
    {"0.0", 99.96, "100.0"},
    {"#,##0.00", 1234.5, "1,234.50"},
    {"#,##0.00", 0.005, "0.01"},
    {"#,##0.00", -1234567.891, "-1,234,567.89"},
    {"0.##", 1.5, "1.5"},
    {"0.##", 1, "1"},
    {"0.0#", 1.234, "1.23"},
    {"#.##", 0.5, ".5"},
    {"0 bytes", 42, "42 bytes"},
    {"(0)", 42, "(42)"},
};

TEST_F(SeparatorsTest, FormatFloatPictures) {
    for (const FormatFloatCase& c : FormatFloatCases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        EXPECT_EQ(FormatFloat(c.format, c.value), c.text);
    }
}

TEST_F(SeparatorsTest, FormatFloatWritesTheCurrentSeparators) {
    DecimalSeparator = ',';
    ThousandSeparator = '.';
    EXPECT_EQ(FormatFloat(",#0", 1234567), "1.234.567");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

TEST(Separators, StartFromTheCLocale) {
    EXPECT_EQ(DecimalSeparator, '.');
    EXPECT_EQ(ThousandSeparator, ',');
}

// A German locale: a decimal comma and a thousands point, in what the conversions
// write and read.
TEST(Separators, AreTheLocalesOnceReadAfterTheLocaleIsSet) {
    // The separators are expected to match the locale once it is set. The test is skipped when the
    // locale cannot be built. StrToInt does not depend on the separators.
    const GeneratedLocale german("de_DE", "UTF-8");
    if (!german.Made()) GTEST_SKIP() << "localedef or the de_DE locale source is missing";
    EXPECT_EQ(DecimalSeparator, ',');
    EXPECT_EQ(ThousandSeparator, '.');
    EXPECT_EQ(FormatFloat(",#0", 5000000005.0), "5.000.000.005");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
    EXPECT_EQ(FloatToStr(10210.10352), "10210,10352");
    EXPECT_DOUBLE_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_THROW(StrToFloat("2.5"), EConvertError);
    EXPECT_EQ(StrToInt("-42"), -42);
}

TEST(IntToStr, WritesDecimalWithMinus) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-5), "-5");
    // The value is above the 32-bit range, so IntToStr must accept 64-bit integers.
    EXPECT_EQ(IntToStr(1099511627776LL), "1099511627776");
}

}  // namespace
