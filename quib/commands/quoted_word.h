#pragma once
// A name as one word of a JAR32 command line.
#include "vcl/sysutils_strings.h"

// JAR32 splits its command line by the original platform's run-time rules. The
// name goes between double quotes; a double quote inside it is written \" and the
// backslashes that come to stand before a quote are doubled, so every name reaches
// JAR32 whole and a name without quotes or a trailing backslash reads as it is.
AnsiString QuotedWord(const AnsiString& text);
