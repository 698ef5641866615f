#pragma once
// Byte counts of a listing as texts and back. Sizes and totals are 64-bit: files
// past 2 GiB are common, and a total of many files passes 4 GiB sooner still.
#include <cstdint>
#include <string_view>

#include "vcl/sysutils.h"

// Decimal with "," between groups of three digits counted from the right; the
// minus sign is not a digit. 1234567 gives 1,234,567 and -1234 gives -1,234.
AnsiString AddThousandSeparators(std::int64_t value);

// A size value of the dump: the forms the run time's integer conversion reads,
// with decimal values widened to 64 bits. Any other text raises that conversion's
// EConvertError "'%s' is not a valid integer value".
std::int64_t SizeTextToInt(std::string_view text);

// The text with every "," deleted; an empty result is 0, anything else is read
// as SizeTextToInt reads it.
std::int64_t TextToIntIgnoringCommas(std::string_view text);

// "1:" and the general float text of total / archived, cut to 14 characters.
// An archive of 0 bytes has no ratio: the text is empty.
AnsiString RatioText(std::int64_t totalSize, std::int64_t archiveSize);
