#pragma once
// Which files a command works on: the masks of the command line and the names of
// list files ("!" followed by the list file's name), matched without regard to case
// as Windows file names are, so the upper-cased names a front-end's listing shows
// still find their files.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace jar {

// No names at all on the command line select every file; a list file is a
// selection of its own, so an empty one selects nothing.
struct Selection {
    std::vector<std::string> masks;
    bool everything = false;
    // Names given that are a stored name byte for byte; each selects that name alone.
    std::unordered_set<std::string> exactNames;
};

Selection EveryFile();

// Throws JarError CannotOpen when a list file cannot be read.
Selection ReadSelection(const std::vector<std::string>& words);

// "*" any run of characters, "?" one character; "*.*" matches every name.
bool WildcardMatch(std::string_view mask, std::string_view name);

// A mask with a "/" matches the whole stored name, any other mask its last part.
bool SelectsStoredName(const Selection& selection, const std::string& storedName);

// A name given that equals one of the stored names byte for byte selects that
// stored name alone, before any case-blind or wildcard match: a stored "a?.txt"
// beside "ab.txt", or "a.txt" beside "A.TXT", is picked alone by its own name.
void SelectExactNamesAlone(Selection& selection, const std::unordered_set<std::string_view>& storedNames);

template <typename File>
Selection ExactNamesAlone(Selection selection, const std::vector<File>& files) {
    std::unordered_set<std::string_view> storedNames;
    for (const File& file : files) {
        storedNames.insert(file.name);
    }
    SelectExactNamesAlone(selection, storedNames);
    return selection;
}

}  // namespace jar
