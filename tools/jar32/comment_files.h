#pragma once
// The comments that -z (the archive's), -hz (the chapter's) and -jz (each file's)
// take from a comment file; the name NUL, in any case, gives the empty comment
// that removes one.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/switches.h"

namespace jar {

struct Comments {
    std::optional<std::string> archive;
    std::optional<std::string> chapter;
    std::optional<std::string> file;
};

// Throws JarError CannotOpen when a comment file cannot be read, before anything
// is changed.
Comments ReadComments(const Options& options);

// The archive's comment and that of the chapter, where given.
void PutArchiveComments(const Comments& comments, Archive& archive, std::uint32_t chapter);

}  // namespace jar
