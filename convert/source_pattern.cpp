/*
 * Decides whether an archive name both names an existing regular file literally and, read as an
 * fnmatch pattern, also matches some other regular file. NamesAFileAndOtherArchives checks the
 * literal file first, then hands the folder to AnotherMatch, whose iterator type chooses a flat
 * walk or a recursive one.
 */
#include "convert/source_pattern.h"

#include <fnmatch.h>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPatternCharacters = "*?[";

// Folders that cannot be read hold nothing REARJ could convert either.
template <typename Iterator>
bool AnotherMatch(const fs::path& folder, const std::string& pattern, const fs::path& named)
{
    // A walk error ends the loop quietly, and whatever was not yet seen counts as no match.
    std::error_code walk;
    for (Iterator entry(folder, fs::directory_options::skip_permission_denied, walk), end; !walk && entry != end;
         entry.increment(walk)) {
        std::error_code error;
        // fs::equivalent rules out the named file itself, even when it is reached by another
        // spelling of its path. An error from that check counts as no match.
        if (entry->is_regular_file(error) && fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0 &&
            !fs::equivalent(entry->path(), named, error) && !error)
            return true;
    }
    return false;
}

}  // namespace

bool NamesAFileAndOtherArchives(const std::string& archive, bool recurse)
{
    const fs::path named(archive);
    const std::string pattern = named.filename().string();
    std::error_code error;
    if (pattern.find_first_of(kPatternCharacters) == std::string::npos || !fs::is_regular_file(named, error))
        return false;
    // A bare name such as "*.ZIP" has no parent path, so the current folder is searched.
    const fs::path folder = named.has_parent_path() ? named.parent_path() : fs::path(".");
    return recurse ? AnotherMatch<fs::recursive_directory_iterator>(folder, pattern, named)
                   : AnotherMatch<fs::directory_iterator>(folder, pattern, named);
}
