#pragma once
// A password protects the stored data of an archive: every file's data is sealed
// with an authenticated cipher under a key derived from the password and a salt
// the archive keeps. Names, sizes, times and comments stay readable, so that an
// archive lists without its password.
#include <string>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/request.h"

namespace jar {

// The archive read whole with its data opened. Throws as ReadArchive does, and
// JarError BadParameters when a password protects it and none is given,
// CrcError when the password is wrong or sealed data was changed.
Archive OpenArchive(const Request& request);

// Opens the data of an archive read whole, as OpenArchive does.
void OpenStoredData(const Request& request, Archive& archive);

// Seals the data before the archive is written: under the new password of -jg,
// else under the one it was opened with or that -g gives; -jg- removes the
// protection. The data of `archive` is sealed afterwards.
void SealStoredData(const Request& request, Archive& archive);

// The archive as the last seal wrote it, read back from `path` and opened with
// the key of that seal.
Archive ReadBackWritten(const std::string& path);

// A listing reads no data, but a password given for it must be the archive's.
void CheckListingPassword(const Request& request, const ArchiveHead& head);

}  // namespace jar
