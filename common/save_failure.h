#pragma once
// What both programs say when a configuration the person saves does not reach its
// file: a full disk, a file or folder that may not be written, or a link in a
// shared folder that another user made.
#include "vcl/sysutils_strings.h"

// The first lines of every such message: what could not be saved, and where.
AnsiString ConfigurationNotSavedText(const AnsiString& fileName);

// True when the save's result is 0 (written); otherwise the person is told, unless
// no file was named, when there was nothing to save to.
bool ConfigurationSaved(int result, const AnsiString& fileName);
