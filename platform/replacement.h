#pragma once
// Which way a write of a whole file takes:
// - no file at the name: a new file, which takes the name only while it is free;
// - a file with further hard links: in place, so that every name still leads to it;
// - a file in a folder that takes no new file (not writable, full) or lets no name
//   be replaced (marked append-only): in place;
// - a file whose owner, group, access list or an extended attribute a new file of
//   this process cannot have: in place, so that no one gains or loses access;
// - any other file: a new file beside it, renamed over it.
// A new file beside the old one leaves the old one whole whatever happens, a crash
// included; in place, a failure puts the old content back, though a crash part-way
// cannot.

#include <memory>

#include "platform/new_file.h"

namespace platform {

// The way for the place, ready for the text; nothing, with error set to the errno
// of the step that failed, when no way can begin.
std::unique_ptr<Replacement> StartReplacement(WrittenPlace place, int& error);

}  // namespace platform
