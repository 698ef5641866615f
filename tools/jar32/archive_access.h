#pragma once
// Loading and saving the archive a request names.
#include <cstdint>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/request.h"

namespace jar {

std::int64_t Now();

// A new, empty archive when none exists yet.
Archive LoadOrCreateArchive(const Request& request);

// Trims the chapter ranges, stamps the archive as modified, seals its data under
// the request's password and writes it, with the file time -s or -s1 asks; with
// -jt the written archive is tested.
void SaveArchive(const Request& request, Archive& archive);

}  // namespace jar
