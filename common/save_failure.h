#pragma once
// What both programs say when a file the person saves does not reach it: a full
// disk, a file or folder that may not be written, or a link in a shared folder that
// another user made.
#include "platform/files.h"
#include "vcl/sysutils_strings.h"

// The reason as a sentence of its own ("No space left on device."), for the line
// under the file's name in a box; empty when the system gave none.
AnsiString SaveFailureSentence(const platform::SaveResult& result);

// The first lines of every box about a configuration not saved: what could not be
// saved, where, and why.
AnsiString ConfigurationNotSavedText(const AnsiString& fileName, const platform::SaveResult& result);

// True when the save went through; otherwise the person is told, unless no file
// was named, when there was nothing to save to.
bool ConfigurationSaved(const platform::SaveResult& result, const AnsiString& fileName);
