#pragma once
// What a replaced file keeps besides its content: owner, group, mode, access
// control list and the other extended attributes.

#include "platform/new_file.h"

namespace platform {

// Gives the file open at fd the state of the place's old file: owner and group
// where this process may give them, every extended attribute the old file has (its
// access control list among them) and none it lacks, then its mode. True only when
// all of it was given, so that the file would offer no one more or less than the
// old one did.
bool TakeOldFileState(const WrittenPlace& place, int fd);

}  // namespace platform
