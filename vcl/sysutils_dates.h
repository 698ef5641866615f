#pragma once
// Date and time values of the run time: days since 1899-12-30 in the integer
// part, the time of day as the fraction.
#include <ctime>

#include "vcl/sysutils_strings.h"

using TDateTime = double;

// The default texts of DateToStr, TimeToStr and DateTimeToStr, in FormatDateTime
// notation. Fixed defaults: "m/d/yyyy" and "hh:nn:ss"; code may change them.
extern AnsiString ShortDateFormat;
extern AnsiString LongTimeFormat;

// Whether EncodeDate and EncodeTime take these values.
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int millisecond);

// EConvertError "Invalid argument to date encode" / "Invalid argument to time encode".
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);

// The local clock.
TDateTime Date();
TDateTime Time();
TDateTime Now();

AnsiString DateToStr(TDateTime value);
AnsiString TimeToStr(TDateTime value);
AnsiString DateTimeToStr(TDateTime value);

// Specifiers (letters in any case): yyyy yy, mm m (month; minutes when they
// follow an hour), dd d, hh h, nn n, ss s, zzz; text in '...' or "..." is copied.
// Every other character is copied as it stands.
AnsiString FormatDateTime(const AnsiString& format, TDateTime value);

// Reads "YYYY-MM-DD[ HH:MM[:SS]]" or a date in ShortDateFormat order followed by an
// optional time; EConvertError "'%s' is not a valid date and time" otherwise.
TDateTime StrToDateTime(const AnsiString& s);

// A file time (seconds since the epoch) as local date and time.
TDateTime UnixToDateTime(std::time_t value);
