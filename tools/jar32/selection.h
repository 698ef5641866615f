#pragma once
// Which files a command works on: the masks of the command line and the names of
// list files ("!" followed by the list file's name), matched without regard to case
// as the original platform matches names.
#include <string>
#include <string_view>
#include <vector>

namespace jar {

// No names at all on the command line select every file; a list file is a
// selection of its own, so an empty one selects nothing.
struct Selection {
    std::vector<std::string> masks;
    bool everything = false;
};

Selection EveryFile();

// Throws JarError CannotOpen when a list file cannot be read.
Selection ReadSelection(const std::vector<std::string>& words);

// "*" any run of characters, "?" one character; "*.*" matches every name.
bool WildcardMatch(std::string_view mask, std::string_view name);

// A mask with a "/" matches the whole stored name, any other mask its last part.
bool SelectsStoredName(const Selection& selection, const std::string& storedName);

}  // namespace jar
