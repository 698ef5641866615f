// The listings' times against the C library's own local time, under time zones
// with summer time, odd offsets and leap seconds, across their changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tools/jar32/date_text.h"

namespace {

std::string ReferenceText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

// Instants (UTC seconds) where a wrong conversion would show: changes of offset,
// year and leap-day bounds, the ends of the four-digit years and of what local
// time can hold.
constexpr std::int64_t kAnchors[] = {
    0,                  // 1970-01-01
    946684799,          // 1999-12-31 23:59:59
    951782400,          // 2000-02-29 00:00:00
    951868799,          // 2000-02-29 23:59:59
    1709164800,         // 2024-02-29 00:00:00
    1711846800,         // 2024-03-31 01:00, summer time begins in Central Europe
    1729990800,         // 2024-10-27 01:00, and ends
    1710054000,         // 2024-03-10 07:00, summer time begins in New York
    1730613600,         // 2024-11-03 06:00, and ends
    1712415600,         // 2024-04-06 15:00, Lord Howe's half-hour summer time ends
    4109878800,         // 2100-03-28 01:00, past the zone tables: the zone's rule
    4128627600,         // 2100-10-31 01:00
    788868000,          // 1994-12-31 10:00, Kiritimati passes over a whole day
    -1025740800,        // 1937-07-01, Amsterdam's offset of seconds ends
    -2203891200,        // 1900-03-01
    1483228826,         // the leap second at the end of 2016, counted by "right/" zones
    2147483647,         // 2038-01-19 03:14:07
    -30610224000,       // 1000-01-01 00:00:00: the year just before has three digits
    253402300799,       // 9999-12-31 23:59:59: the year just after has five
    -62135596800,       // 0001-01-01
};

// Every second just around each anchor and every quarter hour two hours either
// side, in order, then each of those again, so that remembered seconds are met.
std::vector<std::int64_t> TimesToCompare() {
    std::vector<std::int64_t> times;
    for (const std::int64_t anchor : kAnchors) {
        for (std::int64_t step = -2; step <= 2; ++step) {
            times.push_back(anchor + step);
        }
        for (std::int64_t quarter = -8; quarter <= 8; ++quarter) {
            times.push_back(anchor + quarter * 900);
        }
    }
    const std::size_t once = times.size();
    for (std::size_t i = 0; i < once; ++i) {
        times.push_back(times[i]);
    }
    times.push_back(std::numeric_limits<std::int64_t>::max());
    times.push_back(std::numeric_limits<std::int64_t>::min());
    return times;
}

struct ZoneCase {
    const char* name;
    const char* tz;
};

// Rule strings work without the zone files; named zones bring their history.
const ZoneCase kZones[] = {
    {"Utc", "UTC0"},
    {"CentralEuropeRule", "CET-1CEST,M3.5.0,M10.5.0/3"},
    {"NewYorkRule", "EST5EDT,M3.2.0,M11.1.0"},
    {"Berlin", "Europe/Berlin"},
    {"NewYork", "America/New_York"},
    {"LordHowe", "Australia/Lord_Howe"},
    {"Kolkata", "Asia/Kolkata"},
    {"Kiritimati", "Pacific/Kiritimati"},
    {"Amsterdam", "Europe/Amsterdam"},
    {"LeapSecondsUtc", "right/UTC"},
};

void PrintTo(const ZoneCase& zone, std::ostream* out) {
    *out << zone.tz;
}

class DateTimeTextInZone : public ::testing::TestWithParam<ZoneCase> {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            savedTz_ = tz;
        }
        SetTz(GetParam().tz);
    }
    void TearDown() override {
        if (savedTz_) {
            SetTz(savedTz_->c_str());
        } else {
            unsetenv("TZ");
            tzset();
        }
    }

private:
    static void SetTz(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    std::optional<std::string> savedTz_;
};

TEST_P(DateTimeTextInZone, EveryTextIsTheLibrarysLocalTime) {
    for (const std::int64_t time : TimesToCompare()) {
        EXPECT_EQ(jar::DateTimeText(time), ReferenceText(time)) << "at " << time;
    }
}

// One writer for the whole run, as a listing uses it.
TEST_P(DateTimeTextInZone, TheWriterGivesTheSameTextsAsItRemembersSeconds) {
    jar::DateTimeWriter writer;
    for (const std::int64_t time : TimesToCompare()) {
        char text[jar::kDateTimeTextRoom];
        const char* end = writer.Write(text, time);
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(end - text)), ReferenceText(time)) << "at " << time;
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeTextInZone, ::testing::ValuesIn(kZones),
                         [](const ::testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

}  // namespace
