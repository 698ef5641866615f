#pragma once
// What the number edits do on every key release: parse the text into the value;
// when it does not parse, drop the character before the caret and report.
#include <functional>

#include "vcl/stdctrls.h"

// Parses the edit's text, its commas and the locale's thousands separators
// removed, through parseInto, which stores the value. An empty text and a lone "-" are skipped: the value stays.
//
// When the text does not parse, the edit's text loses the character before the
// caret and every such separator (its OnChange runs when that changes it), the repaired text
// is parsed, and the first error is raised again with its message and help context.
// When the repaired text does not parse either, that error is the one raised.
void ParseKeyRelease(TEdit& edit, const std::function<void(const AnsiString&)>& parseInto);
