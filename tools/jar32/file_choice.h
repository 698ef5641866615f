#pragma once
// What narrows a command's selection beyond its masks: the exclusions (-x, -x!),
// the modification dates (-tb, -tbd, -ta) and, for files on disk, the attributes
// (-hb). A file is chosen when its masks select it and none of these leaves it out.
#include <cstdint>
#include <string>

#include "tools/jar32/archive_format.h"
#include "tools/jar32/selection.h"
#include "tools/jar32/switches.h"

namespace jar {

struct FileChoice {
    Selection names;
    Selection excluded;  // matched as masks are; an empty one excludes nothing
    const Options* options = nullptr;
};

// Throws JarError CannotOpen when an exclusion list file cannot be read.
FileChoice ChoiceOf(const Options& options, Selection names);

// The masks select the name and no exclusion matches it.
bool ChoosesName(const FileChoice& choice, const std::string& name);

// The name is chosen and the time lies within the dates asked for.
bool ChoosesVersion(const FileChoice& choice, const FileHeader& file);

// A file the masks found on disk, by its stored name: no exclusion matches it.
bool LeavesIn(const FileChoice& choice, const std::string& storedName);

// A file read from disk: its time lies within the dates and its attributes are as
// -hb asks.
bool ChoosesDiskFile(const FileChoice& choice, const FileHeader& file);

}  // namespace jar
