#pragma once
// The switches the archiver accepts and what the few that act do to a run.
#include <optional>
#include <string>
#include <vector>

namespace jar {

struct Options {
    bool recurse = false;      // -r: masks also match in subfolders
    bool assumeYes = false;    // -y: overwrite existing files without asking
    bool fullPath = false;     // -jf: store the full path of each file
    std::string outputFolder;  // -o: where extraction writes; empty is the current folder
    std::optional<std::string> commentFile;  // -z: archive comment for "c"; "NUL" strips it
};

// Applies each switch word to the options, in order. Throws JarError
// BadParameters naming the first word that is no switch of ours.
void ApplySwitches(const std::vector<std::string>& words, Options& options);

bool IsSwitchWord(const std::string& word);

}  // namespace jar
