/*
 * Tests the date and time conversions: dates become day serials and back, times become fractions
 * of a day and back, and values are turned into text and read back from text. Each conversion is
 * checked against fixed tables, and each error is checked for its EConvertError message. Two
 * fixtures save shared settings and restore them after each test. DateTextTest restores the global
 * ShortDateFormat and LongTimeFormat. TimeZoneTest sets the TZ variable to a fixed zone so that
 * the local-time results are repeatable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "vcl/sysutils.h"

namespace {

// One valid calendar date and the serial it should encode to. Day 0 is 1899-12-30, and earlier
// dates have negative serials.
struct DateCase {
    int year;
    int month;
    int day;
    double serial;
};

// 1900-3-1 is 61 because 1900 has no Feb 29. The table spans years 1 to 9999, the same bounds
// BadDates tests from outside.
constexpr DateCase DateCases[] = {
    {1899, 12, 30, 0},    {1899, 12, 31, 1},     {1900, 1, 1, 2},    {1900, 3, 1, 61},        {1970, 1, 1, 25569},
    {2000, 2, 29, 36585}, {2024, 12, 31, 45657}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {1899, 12, 29, -1},
};

TEST(EncodeDate, DaysSinceTheEpochAndBack) {
    for (const DateCase& c : DateCases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        // Whole-day serials are exact in a double, so exact equality is used rather than a
        // tolerance.
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.serial);
        int y = 0, m = 0, d = 0;
        // Before day 0 the time of day counts away from zero, as in -1.75.
        DecodeDate(c.serial < 0 ? c.serial - 0.75 : c.serial + 0.75, y, m, d);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
    }
}

struct BadDate {
    int year;
    int month;
    int day;
};

// 2023 and 1900 are not leap years, April has 30 days, and years 0 and 10000 fall outside 1..9999.
constexpr BadDate BadDates[] = {
    {2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 0, 1},  {2024, 13, 1},
    {2024, 1, 0},  {2024, 1, 32}, {0, 1, 1},     {10000, 1, 1}, {2024, -1, 1},
};

TEST(EncodeDate, RejectsImpossibleDates) {
    for (const BadDate& c : BadDates) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        try {
            EncodeDate(c.year, c.month, c.day);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Invalid argument to date encode");
        }
    }
}

struct TimeCase {
    int hour;
    int minute;
    int second;
    int ms;
};

constexpr TimeCase Times[] = {{0, 0, 0, 0}, {12, 0, 0, 0}, {23, 59, 59, 0}, {23, 59, 59, 999}, {6, 30, 15, 500}};

// A time is a fraction of 24 hours, so 6:00 gives 0.25 and 12:00 gives 0.5.
TEST(EncodeTime, FractionOfADayAndBack) {
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    for (const TimeCase& c : Times) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second));
        // The same time is decoded on day 0, on a later day, and on day -1, where it is
        // subtracted, to show that DecodeTime reads the fraction away from zero.
        for (const double day : {0.0, 45657.0, -1.0}) {
            const double t = EncodeTime(c.hour, c.minute, c.second, c.ms);
            int h = 0, n = 0, s = 0, z = 0;
            DecodeTime(day < 0 ? day - t : day + t, h, n, s, z);
            EXPECT_EQ(h, c.hour);
            EXPECT_EQ(n, c.minute);
            EXPECT_EQ(s, c.second);
            EXPECT_EQ(z, c.ms);
        }
    }
}

constexpr TimeCase BadTimes[] = {{24, 0, 0, 0}, {-1, 0, 0, 0},   {0, 60, 0, 0},
                                 {0, 0, 60, 0}, {0, 0, 0, 1000}, {0, 0, 0, -1}};

TEST(EncodeTime, RejectsOutOfRangeParts) {
    for (const TimeCase& c : BadTimes) {
        try {
            EncodeTime(c.hour, c.minute, c.second, c.ms);
            ADD_FAILURE() << c.hour << ":" << c.minute << ":" << c.second << "." << c.ms;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "Invalid argument to time encode");
        }
    }
}

TEST(DecodeTime, AlmostMidnightRoundsIntoTheNextDay) {
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, z = 0;
    // 0.9999999999 of a day is 1e-10 × 86,400,000 ≈ 0.009 ms short of midnight. That rounds to the
    // next whole millisecond, so DecodeDate and DecodeTime must both roll over together.
    const double value = EncodeDate(2024, 12, 31) + 0.9999999999;
    DecodeDate(value, y, m, d);
    DecodeTime(value, h, n, s, z);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20250101);
    EXPECT_EQ(h + n + s + z, 0);
}

// Restores the default texts a test changes.
class DateTextTest : public ::testing::Test {
protected:
    // The saved values are copied when the fixture is built, before the test body changes the
    // globals, so later tests see the defaults.
    void TearDown() override {
        ShortDateFormat = savedDate_;
        LongTimeFormat = savedTime_;
    }
    // The 45 ms shows up only through the zzz specifier, as "045".
    const TDateTime sample_ = EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 45);

private:
    AnsiString savedDate_ = ShortDateFormat;
    AnsiString savedTime_ = LongTimeFormat;
};

struct FormatCase {
    const char* format;
    const char* text;
};

// "mm" means minutes right after an hour specifier and months otherwise. Specifiers are
// case-insensitive. Text in single or double quotes is copied as is, and an unclosed quote runs to
// the end.
constexpr FormatCase FormatCases[] = {
    {"yyyy-mm-dd hh:nn:ss", "2024-03-05 07:08:09"},
    {"yy/m/d h:n:s", "24/3/5 7:8:9"},
    {"dd.mm.yyyy", "05.03.2024"},
    {"hh:mm", "07:08"},
    {"h:mm:ss", "7:08:09"},
    {"mm hh mm", "03 07 08"},
    {"YYYY-MM-DD", "2024-03-05"},
    {"hh:nn:ss.zzz", "07:08:09.045"},
    {"'Date:' yyyy \"(mm)\"", "Date: 2024 (mm)"},
    {"yyyy'T'hh", "2024T07"},
    {"", ""},
    {"'open", "open"},
};

TEST_F(DateTextTest, FormatDateTimeSpecifiers) {
    for (const FormatCase& c : FormatCases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDateTime(c.format, sample_), c.text);
    }
}

TEST_F(DateTextTest, DefaultTextsLeaveOutMidnight) {
    EXPECT_EQ(DateToStr(sample_), "3/5/2024");
    EXPECT_EQ(TimeToStr(sample_), "07:08:09");
    EXPECT_EQ(DateTimeToStr(sample_), "3/5/2024 07:08:09");
    // DateTimeToStr leaves out the time part when it is exactly midnight, but even one second past
    // midnight brings it back.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), "3/5/2024");
    ShortDateFormat = "dd/mm/yyyy";
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5) + EncodeTime(0, 0, 1, 0)), "05/03/2024 00:00:01");
}

struct ParseCase {
    const char* text;
    int year, month, day, hour, minute, second;
};

// Accepted forms are year-first with dashes, or the current ShortDateFormat, with an optional h:mm
// or h:mm:ss. Surrounding and repeated blanks are allowed, and leading zeros are optional.
constexpr ParseCase ParseCases[] = {
    {"2024-03-05 07:08:09", 2024, 3, 5, 7, 8, 9}, {"2024-03-05", 2024, 3, 5, 0, 0, 0},
    {" 2024-3-5  7:08 ", 2024, 3, 5, 7, 8, 0},    {"3/5/2024 23:59:59", 2024, 3, 5, 23, 59, 59},
    {"12/31/1999", 1999, 12, 31, 0, 0, 0},
};

// Rejected are an empty text, an impossible day or hour, a missing day, an hour with no minutes,
// four time parts, month 13, trailing characters, and a dotted form that does not match the
// default ShortDateFormat.
constexpr const char* BadDateTexts[] = {
    "",         "2024-02-30",    "2024-03-05 24:00:00", "2024-03",   "3/5",
    "5.3.2024", "2024-03-05 07", "2024-03-05 7:8:9:1",  "13/1/2024", "2024-03-05x",
};

TEST_F(DateTextTest, StrToDateTimeReadsIsoAndTheShortDateForm) {
    for (const ParseCase& c : ParseCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToDateTime(c.text),
                  EncodeDate(c.year, c.month, c.day) + EncodeTime(c.hour, c.minute, c.second, 0));
    }
    // The same dotted form is accepted once ShortDateFormat describes it.
    ShortDateFormat = "dd.mm.yyyy";
    EXPECT_EQ(StrToDateTime("05.03.2024"), EncodeDate(2024, 3, 5));
}

TEST_F(DateTextTest, StrToDateTimeRejectsOtherTexts) {
    for (const char* text : BadDateTexts) {
        SCOPED_TRACE(text);
        try {
            StrToDateTime(text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + AnsiString(text) + "' is not a valid date and time");
        }
    }
}

// Runs a test in a fixed time zone and restores the previous one.
class TimeZoneTest : public ::testing::Test {
protected:
    // In the POSIX TZ syntax, "UTC-2" is two hours ahead of UTC. tzset() makes the C library read
    // the new value before any conversion.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadZone_ = tz != nullptr;
        if (hadZone_) savedZone_ = tz;
        setenv("TZ", "UTC-2", 1);
        tzset();
    }
    // A previously unset TZ is unset again rather than left empty, so the process falls back to
    // its original zone.
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool hadZone_ = false;
    std::string savedZone_;
};

TEST_F(TimeZoneTest, UnixTimesAreShownInLocalTime) {
    EXPECT_EQ(UnixToDateTime(0), EncodeDate(1970, 1, 1) + EncodeTime(2, 0, 0, 0));
    // The two-hour shift carries 22:13:20 UTC past midnight, which tests the date part as well as
    // the hour.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", UnixToDateTime(1700000000)), "2023-11-15 00:13:20");
}

TEST_F(TimeZoneTest, ClockAgreesWithTheSystemTime) {
    // The same clock as Now(): time() may lag behind it by a tick.
    const auto seconds = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    // Whole seconds round down, so before ≤ Now() ≤ after holds even when Now() carries
    // milliseconds.
    const TDateTime before = UnixToDateTime(seconds());
    const TDateTime now = Now();
    const TDateTime after = UnixToDateTime(seconds() + 1);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    const TDateTime today = Date();
    // Date() must be a whole day serial with no time fraction, and Time() must be only the
    // fraction, in [0, 1).
    EXPECT_EQ(today, std::trunc(today));
    EXPECT_LE(today, now);
    EXPECT_GE(Time(), 0);
    EXPECT_LT(Time(), 1);
}

}  // namespace
