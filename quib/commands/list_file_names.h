#pragma once
// The names a list file cannot hold: JAR32 reads the file a name a line, so a name
// with a line feed or a carriage return would reach it as other names.
#include "vcl/filectrl.h"

// Whether every name selected in the file list fits on one line of the list file.
// For the first that does not, a box names the file in its folder, and the run is
// not to go on: nothing is written, archived or moved.
bool ListFileHoldsSelectedNames(const TFileListBox& files, const AnsiString& folder);
