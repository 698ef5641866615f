/*
 * Encodes, decodes, formats and parses TDateTime values, in which the integer part counts days
 * from 1899-12-30 and the fraction is the time of day. EncodeDate and EncodeTime check their
 * arguments and convert through the std::chrono civil calendar shifted by EpochOffsetDays.
 * Decoding first splits a value into a day and milliseconds, then maps the day back through
 * year_month_day. FormatDateTime walks its format, writing runs of specifier letters and copying
 * quoted or other text. StrToDateTime parses either an ISO date or the field order of
 * ShortDateFormat. The two format globals drive both DateToStr/TimeToStr and the parsing of dates.
 */
#include "vcl/sysutils_dates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "vcl/sysutils_exceptions.h"

// ParseDate reads its field order and separator from this same text, so changing it changes both
// output and input.
AnsiString ShortDateFormat = "m/d/yyyy";
AnsiString LongTimeFormat = "hh:nn:ss";

namespace {

// Day 0 of TDateTime, 1899-12-30, counted from the Unix epoch.
constexpr long long EpochOffsetDays = 25569;
// 24 × 60 × 60 × 1000.
constexpr long long MillisecondsPerDay = 86400000;

struct Parts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The date in the integer part (toward zero) and the time of day in the fraction,
// also for days before 1899-12-30, whose fraction counts forward from midnight.
struct DayAndTime {
    long long day;
    long long millisecond;
};

DayAndTime SplitValue(TDateTime value) {
    long long day = static_cast<long long>(std::trunc(value));
    // -1.25 gives day -1 and 0.25 × 86400000 = 21600000 ms, which is 06:00. A fraction that rounds
    // up to a whole day moves the day one step away from zero and sets ms to 0.
    long long ms = std::llround(std::fabs(value - static_cast<double>(day)) * MillisecondsPerDay);
    if (ms == MillisecondsPerDay) {
        day += value < 0 ? -1 : 1;
        ms = 0;
    }
    return {day, ms};
}

Parts Decode(TDateTime value) {
    const auto [day, ms] = SplitValue(value);
    // Day 25569 becomes day 0 of the Unix epoch, which is 1970-01-01.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day - EpochOffsetDays}}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(ms / 3600000),
            static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
}

TDateTime LocalDateTime(std::time_t seconds, int millisecond) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), millisecond);
}

// A FormatDateTime specifier: a run of one letter (any case). A run of at least
// longRun letters gives the long form, which takes up to longWidth letters and
// writes longWidth digits; a shorter run writes the number as it is.
struct Specifier {
    char letter;
    int longRun;
    int longWidth;
    // Member pointer into Parts, so one WriteSpecifier serves every field.
    int Parts::*field;
};

constexpr Specifier Specifiers[] = {
    {'y', 3, 4, &Parts::year},        {'m', 2, 2, &Parts::month},  {'d', 2, 2, &Parts::day},
    {'h', 2, 2, &Parts::hour},        {'n', 2, 2, &Parts::minute}, {'s', 2, 2, &Parts::second},
    {'z', 3, 3, &Parts::millisecond},
};

// Only ASCII letters are folded, independent of the C library's locale.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

const Specifier* FindSpecifier(char c) {
    const auto found = std::find_if(std::begin(Specifiers), std::end(Specifiers),
                                    [c](const Specifier& s) { return s.letter == AsciiLower(c); });
    return found == std::end(Specifiers) ? nullptr : found;
}

std::size_t RunLength(const AnsiString& format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && AsciiLower(format[end]) == AsciiLower(format[pos])) ++end;
    return end - pos;
}

// Writes one specifier run at pos and returns the number of letters it took. The
// short year is the year's last two digits; "m" right after an hour is the minute.
std::size_t WriteSpecifier(AnsiString& out, const AnsiString& format, std::size_t pos, const Specifier& spec,
                           const Parts& parts, bool afterHour) {
    const auto run = static_cast<int>(RunLength(format, pos));
    const bool isLong = run >= spec.longRun;
    const bool isYear = spec.letter == 'y';
    // afterHour stays set across literal text, so both "hh:mm" and "h m" write the minute.
    const int Parts::*field = (spec.letter == 'm' && afterHour) ? &Parts::minute : spec.field;
    // A short year gives the last two digits: 2024 with "yy" gives "24".
    const int value = (isYear && !isLong) ? parts.*field % 100 : parts.*field;
    const int width = isLong ? spec.longWidth : (isYear ? 2 : 1);
    out += Format("%0*d", width, value);
    // A long run uses at most longWidth letters, and any letters left over start a new run. A
    // short run is below longRun, so all of its letters are used.
    return static_cast<std::size_t>(std::min(run, isLong ? spec.longWidth : spec.longRun - 1));
}

// Numbers separated by one character, each of one or more decimal digits.
std::optional<std::vector<int>> SplitNumbers(const AnsiString& text, char separator) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const AnsiString piece = text.substr(start, end - start);
        // A limit of nine digits keeps stoi within int, since 999999999 < 2^31. Empty pieces
        // reject doubled or trailing separators, and signs are rejected.
        if (piece.empty() || piece.size() > 9 || piece.find_first_not_of("0123456789") != AnsiString::npos)
            return std::nullopt;
        numbers.push_back(std::stoi(piece));
        if (end == text.size()) return numbers;
        start = end + 1;
    }
}

// Year, month and day of a date text: "YYYY-MM-DD", or three numbers in the order
// and with the separator of ShortDateFormat.
std::optional<Parts> ParseDate(const AnsiString& text) {
    // The text is taken as ISO when its first '-' is at index 4. Ranges are checked later, in
    // EncodeDate.
    if (text.find('-') == 4) {
        const auto iso = SplitNumbers(text, '-');
        if (!iso || iso->size() != 3) return std::nullopt;
        return Parts{(*iso)[0], (*iso)[1], (*iso)[2]};
    }
    AnsiString order;
    char separator = '/';
    for (const char c : ShortDateFormat) {
        const char lower = AsciiLower(c);
        if (lower == 'y' || lower == 'm' || lower == 'd') {
            if (order.find(lower) == AnsiString::npos) order += lower;
        } else if (order.size() == 1) {
            separator = c;
        }
    }
    const auto numbers = SplitNumbers(text, separator);
    // A ShortDateFormat lacking any of y, m and d never parses.
    if (!numbers || numbers->size() != 3 || order.size() != 3) return std::nullopt;
    Parts parts;
    for (std::size_t i = 0; i < 3; ++i) {
        int& slot = order[i] == 'y' ? parts.year : order[i] == 'm' ? parts.month : parts.day;
        slot = (*numbers)[i];
    }
    return parts;
}

// A date, optionally followed by blanks and "HH:MM" or "HH:MM:SS".
std::optional<TDateTime> ParseDateTime(const AnsiString& text) {
    const std::size_t blank = std::min(text.find(' '), text.size());
    const auto date = ParseDate(text.substr(0, blank));
    const AnsiString timeText = TrimLeft(text.substr(blank));
    // A date without a time means midnight. A time needs two or three numbers.
    const auto time = timeText.empty() ? std::vector<int>{0, 0} : SplitNumbers(timeText, ':');
    if (!date || !time || time->size() < 2 || time->size() > 3) return std::nullopt;
    try {
        return EncodeDate(date->year, date->month, date->day) +
               EncodeTime((*time)[0], (*time)[1], time->size() == 3 ? (*time)[2] : 0, 0);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

namespace {

std::chrono::year_month_day YearMonthDay(int year, int month, int day) {
    return {std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
            std::chrono::day{static_cast<unsigned>(day)}};
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    // Month and day are checked for ≥ 1 before their conversion to unsigned, so negative values
    // cannot wrap. ok() then checks month ≤ 12 and the day within its month, leap years included.
    return year >= 1 && year <= 9999 && month >= 1 && day >= 1 && YearMonthDay(year, month, day).ok();
}

bool IsValidTime(int hour, int minute, int second, int millisecond) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 &&
           millisecond <= 999;
}

TDateTime EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) throw EConvertError("Invalid argument to date encode");
    // 1970-01-01 counts 0 days and encodes to 25569, and 1899-12-30 counts -25569 days and encodes
    // to 0.
    return static_cast<TDateTime>(std::chrono::sys_days{YearMonthDay(year, month, day)}.time_since_epoch().count() +
                                  EpochOffsetDays);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (!IsValidTime(hour, minute, second, millisecond)) throw EConvertError("Invalid argument to time encode");
    // 60LL keeps the arithmetic in long long. 12:00:00.000 gives 43200000 / 86400000 = 0.5.
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<TDateTime>(ms) / MillisecondsPerDay;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    const Parts parts = Decode(value);
    year = parts.year;
    month = parts.month;
    day = parts.day;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
    const Parts parts = Decode(value);
    hour = parts.hour;
    minute = parts.minute;
    second = parts.second;
    millisecond = parts.millisecond;
}

TDateTime Now() {
    const auto now = std::chrono::system_clock::now();
    // The milliseconds within the current second, added to the local date and time built from the
    // whole seconds.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return LocalDateTime(std::chrono::system_clock::to_time_t(now), static_cast<int>(ms));
}

TDateTime Date() { return std::trunc(Now()); }

TDateTime Time() {
    const TDateTime now = Now();
    return now - std::trunc(now);
}

// Converts to local time, not UTC, with no milliseconds.
TDateTime UnixToDateTime(std::time_t value) { return LocalDateTime(value, 0); }

AnsiString FormatDateTime(const AnsiString& format, TDateTime value) {
    const Parts parts = Decode(value);
    AnsiString out;
    bool afterHour = false;
    for (std::size_t pos = 0; pos < format.size();) {
        const char c = format[pos];
        if (c == '\'' || c == '"') {
            const std::size_t close = std::min(format.find(c, pos + 1), format.size());
            // Quoted text is copied without its quotes, and an unclosed quote copies the rest of
            // the format: "'at' hh" gives "at 09".
            out += format.substr(pos + 1, close - pos - 1);
            pos = close + 1;
        } else if (const Specifier* spec = FindSpecifier(c)) {
            pos += WriteSpecifier(out, format, pos, *spec, parts, afterHour);
            afterHour = spec->letter == 'h';
        } else {
            out += c;
            ++pos;
        }
    }
    return out;
}

AnsiString DateToStr(TDateTime value) { return FormatDateTime(ShortDateFormat, value); }
AnsiString TimeToStr(TDateTime value) { return FormatDateTime(LongTimeFormat, value); }

AnsiString DateTimeToStr(TDateTime value) {
    // The time is left out when it rounds to exactly midnight: 45000.5 gives the date, a blank and
    // "12:00:00".
    if (SplitValue(value).millisecond == 0) return DateToStr(value);
    return DateToStr(value) + " " + TimeToStr(value);
}

TDateTime StrToDateTime(const AnsiString& s) {
    const auto value = ParseDateTime(Trim(s));
    // Parsing sees the trimmed text, while the message quotes s as given.
    if (!value) throw EConvertError("'" + s + "' is not a valid date and time");
    return *value;
}
