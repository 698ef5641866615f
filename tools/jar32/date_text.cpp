#include "tools/jar32/date_text.h"

#include <cstring>
#include <ctime>

namespace jar {
namespace {

constexpr int kYearBase = 1900;  // tm_year counts from it
constexpr int kFirstFourDigitYear = 1000;
constexpr int kLastFourDigitYear = 9999;

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// A time whose every part has its usual number of digits; the rest (years before
// 1000 or after 9999, or a time local time cannot hold) go to strftime.
bool HasPlainDigits(const std::tm& local) {
    return InRange(local.tm_year, kFirstFourDigitYear - kYearBase, kLastFourDigitYear - kYearBase) && InRange(local.tm_mon, 0, 11) &&
           InRange(local.tm_mday, 0, 31) && InRange(local.tm_hour, 0, 23) && InRange(local.tm_min, 0, 59) &&
           InRange(local.tm_sec, 0, 60);
}

char* Digits(char* out, int value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + count;
}

char* Part(char* out, int value, int count, char separator) {
    out = Digits(out, value, count);
    *out = separator;
    return out + 1;
}

// Writes the text of the time into `out` (kDateTimeTextRoom bytes); its length.
std::size_t FormatLocalTime(char* out, std::int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&time, &local);
    if (!HasPlainDigits(local)) {
        return std::strftime(out, kDateTimeTextRoom, "%Y-%m-%d %H:%M:%S", &local);
    }
    char* end = Part(out, local.tm_year + kYearBase, 4, '-');
    end = Part(end, local.tm_mon + 1, 2, '-');
    end = Part(end, local.tm_mday, 2, ' ');
    end = Part(end, local.tm_hour, 2, ':');
    end = Part(end, local.tm_min, 2, ':');
    end = Digits(end, local.tm_sec, 2);
    return static_cast<std::size_t>(end - out);
}

}  // namespace

std::string DateTimeText(std::int64_t secondsSinceEpoch) {
    char text[kDateTimeTextRoom];
    return std::string(text, FormatLocalTime(text, secondsSinceEpoch));
}

char* DateTimeWriter::Convert(char* out, std::int64_t secondsSinceEpoch) {
    Remembered& place = PlaceOf(secondsSinceEpoch);
    place.length = FormatLocalTime(place.text, secondsSinceEpoch);
    place.second = secondsSinceEpoch;
    place.filled = true;
    return Write(out, secondsSinceEpoch);
}

}  // namespace jar
