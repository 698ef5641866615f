#pragma once
// Number-to-text and text-to-number conversions of the run time.
#include "vcl/sysutils_strings.h"

// Separators of the numeric locale: "." and "," until ReadLocaleSeparators runs;
// code and tests may change them.
extern char DecimalSeparator;
extern char ThousandSeparator;

// Takes the separators of the C library's current numeric locale; a locale without
// a thousands separator keeps ",". A program calls it once it has set its locale
// from the environment: before that the C library answers for the "C" locale.
void ReadLocaleSeparators();

AnsiString IntToStr(long long value);

// Leading blanks and control characters, then either an optional sign and decimal
// digits within the signed 32-bit range, or "$", "x", "X", "0x" or "0X" and one to
// eight hexadecimal digits taken as a 32-bit pattern ("$FFFFFFFF" is -1; a sign
// before the prefix is not accepted). Nothing may follow, not even a blank.
// Otherwise EConvertError "'%s' is not a valid integer value".
int StrToInt(const AnsiString& s);
int StrToIntDef(const AnsiString& s, int defaultValue);

// Blanks and control characters allowed at both ends, optional sign, digits with
// one DecimalSeparator (".5" and "5." too), optional exponent "E[sign]digits".
// Any other text, and a value beyond the range of double, raises EConvertError
// "'%s' is not a valid floating point value".
double StrToFloat(const AnsiString& s);

// General format: up to 15 significant digits without trailing zeros, written
// with DecimalSeparator; exponent form ("1E15", "1.5E-7", "1E-5") when the
// magnitude is 1E15 or more or below 0.0001. Infinities and NaN give "INF",
// "-INF" and "NAN".
AnsiString FloatToStr(double value);

// Picture formatting: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal point (DecimalSeparator), "," anywhere in the
// integer part groups thousands with ThousandSeparator. Any other character is
// written before the number when it stands before the first of these, after the
// number otherwise. The value is rounded half away from zero to the digit places
// after the point; a result of zero has no minus sign.
AnsiString FormatFloat(const AnsiString& format, double value);
