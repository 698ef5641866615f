#pragma once
// The folder of a full path: the text before its last "/", so without a trailing
// "/"; a file in the root gives the empty text, as does a name without a folder.
#include "vcl/sysutils_strings.h"

inline AnsiString FolderOf(const AnsiString& path)
{
    const AnsiString folder = ExtractFilePath(path);
    return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
}
