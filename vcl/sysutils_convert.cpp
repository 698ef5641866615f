#include "vcl/sysutils_convert.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "vcl/sysutils_exceptions.h"

namespace {

// A separator is one character of text. One the C library writes in several bytes
// (the narrow no-break space of a UTF-8 locale) cannot be one, and its first byte
// alone would be broken text: such a one gives way to `wide` (a blank for the
// thousands).
char LocaleSeparator(const char* text, char missing, char wide) {
    if (!text || !*text) return missing;
    return text[1] == '\0' ? text[0] : wide;
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::size_t SkipBlanks(const AnsiString& s, std::size_t pos) {
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    return pos;
}

// Length of the hexadecimal prefix at pos ("$", "x", "X", "0x", "0X"), 0 when none.
std::size_t HexPrefixLength(const AnsiString& s, std::size_t pos) {
    const AnsiString rest = s.substr(pos, 2);
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) return 1;
    if (rest == "0x" || rest == "0X") return 2;
    return 0;
}

// One to eight hexadecimal digits up to the end, taken as a 32-bit pattern.
std::optional<int> ParseHex(const AnsiString& s, std::size_t pos) {
    const std::size_t digits = s.size() - pos;
    if (digits < 1 || digits > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    for (; pos < s.size(); ++pos) {
        const int digit = HexDigitValue(s[pos]);
        if (digit < 0) return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    return static_cast<int>(pattern);
}

// Optional sign and decimal digits up to the end, within the signed 32-bit range.
std::optional<int> ParseDecimal(const AnsiString& s, std::size_t pos) {
    const bool negative = pos < s.size() && s[pos] == '-';
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) ++pos;
    if (pos == s.size()) return std::nullopt;
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; pos < s.size(); ++pos) {
        if (!IsDigit(s[pos])) return std::nullopt;
        magnitude = magnitude * 10 + (s[pos] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::optional<int> ParseInt(const AnsiString& s) {
    const std::size_t start = SkipBlanks(s, 0);
    const std::size_t prefix = HexPrefixLength(s, start);
    return prefix ? ParseHex(s, start + prefix) : ParseDecimal(s, start);
}

// Sign, digits with DecimalSeparator, optional exponent, rewritten with '.' so the
// conversion does not depend on the C library's current locale.
std::optional<AnsiString> NormaliseFloat(const AnsiString& s) {
    std::size_t pos = SkipBlanks(s, 0);
    std::size_t end = s.size();
    while (end > pos && IsBlank(s[end - 1])) --end;
    AnsiString out;
    if (pos < end && (s[pos] == '-' || s[pos] == '+')) out += s[pos++];
    bool digits = false;
    for (; pos < end && IsDigit(s[pos]); ++pos, digits = true) out += s[pos];
    if (pos < end && s[pos] == DecimalSeparator) {
        out += '.';
        for (++pos; pos < end && IsDigit(s[pos]); ++pos, digits = true) out += s[pos];
    }
    if (!digits) return std::nullopt;
    if (pos < end && (s[pos] == 'e' || s[pos] == 'E')) {
        out += s[pos++];
        if (pos < end && (s[pos] == '-' || s[pos] == '+')) out += s[pos++];
        if (pos == end || !IsDigit(s[pos])) return std::nullopt;
        for (; pos < end && IsDigit(s[pos]); ++pos) out += s[pos];
    }
    if (pos != end) return std::nullopt;
    return out;
}

std::optional<double> ParseFloat(const AnsiString& s) {
    const auto text = NormaliseFloat(s);
    if (!text) return std::nullopt;
    const char* first = text->data() + (text->starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// A finite value as decimal digits: value = 0.digits x 10^exponent, digits without
// leading or trailing zeros (zero: no digits, exponent 0, never negative). This is the form both the general and
// the picture formatting lay out.
struct Decimal {
    bool negative = false;
    AnsiString digits;
    int exponent = 0;
};

void DropTrailingZeros(Decimal& d) {
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty()) d = Decimal{};
}

// significant == 0 asks for the shortest digits that read back as the same value.
Decimal ToDecimal(double value, int significant) {
    char buffer[64];
    const auto result =
        significant > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significant - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const AnsiString text(buffer, result.ptr);
    Decimal d;
    d.negative = text.starts_with('-');
    const std::size_t e = text.find('e');
    for (std::size_t i = d.negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    DropTrailingZeros(d);
    return d;
}

// Keeps the digits up to the given number of places after the decimal point,
// rounding half away from zero.
void RoundToPlaces(Decimal& d, int places) {
    const long long keep = static_cast<long long>(d.exponent) + places;
    if (keep >= static_cast<long long>(d.digits.size())) return;
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        auto i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    DropTrailingZeros(d);
}

// Digit i of the decimal number counted from the decimal point: i = 0 is the units
// digit, 1 the tens, -1 the tenths.
char DigitAt(const Decimal& d, int i) {
    const long long index = static_cast<long long>(d.exponent) - 1 - i;
    return (index >= 0 && index < static_cast<long long>(d.digits.size())) ? d.digits[static_cast<std::size_t>(index)]
                                                                           : '0';
}

AnsiString NonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// General format of up to 15 significant digits, written with a decimal point
// while 0.digits x 10^exponent has an exponent from LowestPointExponent to
// GeneralPrecision, in exponent form otherwise.
constexpr int GeneralPrecision = 15;
constexpr int LowestPointExponent = -3;

AnsiString Mantissa(const Decimal& d) {
    AnsiString out = d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += DecimalSeparator + d.digits.substr(1);
    return out;
}

// The layout of a picture format: digits wanted before and after the point,
// grouping, and the text standing before and after the number.
struct Picture {
    int minIntegerDigits = 0;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
    bool thousands = false;
    AnsiString prefix;
    AnsiString suffix;
};

bool IsPictureChar(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

Picture ParsePicture(const AnsiString& format) {
    Picture p;
    bool inFraction = false;
    bool seenNumber = false;
    int integerPlaces = 0;
    int firstIntegerZero = -1;
    for (const char c : format) {
        if (!IsPictureChar(c)) {
            (seenNumber ? p.suffix : p.prefix) += c;
            continue;
        }
        seenNumber = true;
        if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            if (!inFraction) p.thousands = true;
        } else if (inFraction) {
            ++p.maxFractionDigits;
            if (c == '0') p.minFractionDigits = p.maxFractionDigits;
        } else {
            if (c == '0' && firstIntegerZero < 0) firstIntegerZero = integerPlaces;
            ++integerPlaces;
        }
    }
    if (firstIntegerZero >= 0) p.minIntegerDigits = integerPlaces - firstIntegerZero;
    return p;
}

AnsiString IntegerPart(const Decimal& d, const Picture& p) {
    const int count = std::max(d.exponent, p.minIntegerDigits);
    AnsiString out;
    for (int i = count - 1; i >= 0; --i) {
        out += DigitAt(d, i);
        if (p.thousands && i > 0 && i % 3 == 0) out += ThousandSeparator;
    }
    return out;
}

AnsiString FractionPart(const Decimal& d, const Picture& p) {
    const int significant = static_cast<int>(d.digits.size()) - d.exponent;
    const int count = std::clamp(significant, p.minFractionDigits, p.maxFractionDigits);
    AnsiString out;
    for (int i = 1; i <= count; ++i) out += DigitAt(d, -i);
    return out.empty() ? out : DecimalSeparator + out;
}

}  // namespace

char DecimalSeparator = '.';
char ThousandSeparator = ',';

void ReadLocaleSeparators() {
    const std::lconv* numeric = std::localeconv();
    DecimalSeparator = LocaleSeparator(numeric->decimal_point, '.', '.');
    ThousandSeparator = LocaleSeparator(numeric->thousands_sep, ',', ' ');
}

AnsiString IntToStr(long long value) { return std::to_string(value); }

int StrToInt(const AnsiString& s) {
    const auto value = ParseInt(s);
    if (!value) throw EConvertError("'" + s + "' is not a valid integer value");
    return *value;
}

int StrToIntDef(const AnsiString& s, int defaultValue) { return ParseInt(s).value_or(defaultValue); }

double StrToFloat(const AnsiString& s) {
    const auto value = ParseFloat(s);
    if (!value) throw EConvertError("'" + s + "' is not a valid floating point value");
    return *value;
}

AnsiString FloatToStr(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const Decimal d = ToDecimal(value, GeneralPrecision);
    const AnsiString sign = d.negative ? "-" : "";
    if (d.exponent > GeneralPrecision || d.exponent < LowestPointExponent)
        return sign + Mantissa(d) + "E" + std::to_string(d.exponent - 1);
    Picture pointForm;
    pointForm.minIntegerDigits = 1;
    pointForm.maxFractionDigits = std::numeric_limits<int>::max();
    return sign + IntegerPart(d, pointForm) + FractionPart(d, pointForm);
}

AnsiString FormatFloat(const AnsiString& format, double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const Picture p = ParsePicture(format);
    Decimal d = ToDecimal(value, 0);
    RoundToPlaces(d, p.maxFractionDigits);
    const AnsiString sign = d.negative ? "-" : "";
    return p.prefix + sign + IntegerPart(d, p) + FractionPart(d, p) + p.suffix;
}
