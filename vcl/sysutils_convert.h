#pragma once
// Number-to-text and text-to-number conversions of the run time.
#include "vcl/sysutils_strings.h"

// Separators of the numeric locale, read from the C library at start; code and
// tests may change them.
extern char DecimalSeparator;
extern char ThousandSeparator;

AnsiString IntToStr(long long value);

// Leading blanks and control characters, then either an optional sign and decimal
// digits within the signed 32-bit range, or "$", "x", "X", "0x" or "0X" and one to
// eight hexadecimal digits taken as a 32-bit pattern ("$FFFFFFFF" is -1). Nothing
// may follow. Otherwise EConvertError "'%s' is not a valid integer value".
int StrToInt(const AnsiString& s);
int StrToIntDef(const AnsiString& s, int defaultValue);

// Blanks allowed at both ends, optional sign, digits with DecimalSeparator,
// optional exponent. Otherwise EConvertError "'%s' is not a valid floating point value".
double StrToFloat(const AnsiString& s);

// General format: up to 15 significant digits without trailing zeros; exponent
// form ("1E15", "1.5E-7") when the decimal exponent is 15 or more or below -5.
AnsiString FloatToStr(double value);

// Picture formatting: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal point (DecimalSeparator), "," anywhere in the
// integer part groups thousands with ThousandSeparator. Other characters are
// copied. The value is rounded to the number of digit places after the point.
AnsiString FormatFloat(const AnsiString& format, double value);
