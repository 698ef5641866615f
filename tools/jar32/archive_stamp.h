#pragma once
// The time the archive file carries once written: -s gives it the modification time
// of its newest stored file, -s1 the time it had before; without either it keeps
// the time of the write.
#include <cstdint>
#include <optional>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/request.h"

namespace jar {

// Taken before the write: the time to give the written file, if any.
std::optional<std::int64_t> ArchiveStamp(const Request& request, const Archive& archive);

// Throws JarError WriteError when the time cannot be set.
void StampArchiveFile(const std::string& path, std::optional<std::int64_t> stamp);

}  // namespace jar
