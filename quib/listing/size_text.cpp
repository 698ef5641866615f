#include "quib/listing/size_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::size_t kRatioWidth = 14;

// Nearly every size of a dump is a few digits alone, read here without a search
// for blanks or signs; far within the 64-bit range.
constexpr std::size_t kShortDigits = 18;

std::optional<std::int64_t> ShortDigits(std::string_view text) {
    if (text.empty() || text.size() > kShortDigits) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Blanks and control characters first, an optional sign, then only decimal
// digits within the signed 64-bit range: the decimal form of the run time's
// integer conversion, without its 32-bit limit.
std::optional<std::int64_t> DecimalInt64(std::string_view text) {
    if (const auto digits = ShortDigits(text)) return *digits;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    begin = std::find_if(begin, end, [](char c) { return static_cast<unsigned char>(c) > ' '; });
    // from_chars reads a minus sign only; a plus sign may stand before digits alone.
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '-') ++begin;
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

AnsiString AddThousandSeparators(std::int64_t value) {
    AnsiString text = IntToStr(value);
    const std::size_t signLength = value < 0 ? 1 : 0;
    for (std::size_t digitsRight = 3; text.size() > signLength + digitsRight; digitsRight += 4) {
        text.insert(text.size() - digitsRight, 1, ',');
    }
    return text;
}

std::int64_t SizeTextToInt(std::string_view text) {
    if (const auto value = DecimalInt64(text)) return *value;
    // The hexadecimal forms, and the conversion error with its own message.
    return StrToInt(AnsiString(text));
}

std::int64_t TextToIntIgnoringCommas(std::string_view text) {
    if (const auto digits = ShortDigits(text)) return *digits;
    if (text.find(',') == std::string_view::npos) return text.empty() ? 0 : SizeTextToInt(text);
    AnsiString digits(text);
    std::erase(digits, ',');
    return digits.empty() ? 0 : SizeTextToInt(digits);
}

AnsiString RatioText(std::int64_t totalSize, std::int64_t archiveSize) {
    if (archiveSize == 0) return {};
    const double ratio = static_cast<double>(totalSize) / static_cast<double>(archiveSize);
    return ("1:" + FloatToStr(ratio)).substr(0, kRatioWidth);
}
