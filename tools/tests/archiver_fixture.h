#pragma once
// Runs JAR32.EXE in a temporary folder and reads its technical listing back the way
// the front-end's listing reader does.
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/tests/tool_folder.h"

struct DumpSection {
    std::string name;   // ARCHIVE, CHAPTER or FILE
    std::string value;  // the text after "="
    std::vector<std::pair<std::string, std::string>> properties;  // in file order

    std::string Get(const std::string& key) const;
};

// Every line must be a section line "NAME=value" or a property line of two
// blanks, "KEY=value"; a line of any other form fails the test.
std::vector<DumpSection> ParseDump(const std::string& text);

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second);

// The file's modification (and access) time.
void SetModified(const std::filesystem::path& path, std::time_t time);

class ArchiverTest : public ToolFolder {
protected:
    ToolRun Jar(const std::vector<std::string>& args, const Environment& environment = {}) const {
        return Run("JAR32.EXE", args, environment);
    }
    // "lt" of the archive into a dump file, parsed.
    std::vector<DumpSection> Dump(const std::string& archive) const;
    // The FILE sections of that name.
    static std::vector<DumpSection> Files(const std::vector<DumpSection>& dump, const std::string& name);
    static std::vector<DumpSection> Sections(const std::vector<DumpSection>& dump, const std::string& kind);
};
