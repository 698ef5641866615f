/*
 * Helpers for the archiver tests. ParseDump splits a technical listing into sections, each keeping
 * its properties in order. Dump has JAR32.EXE write that listing for an archive and parses it, and
 * Sections and Files then filter the parsed result by section name and by the value of FILE
 * sections. LocalTime and SetModified let a test build a local wall-clock instant and stamp it on
 * a file.
 */
#include "tools/tests/archiver_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <sstream>

// Returns the value of the first property with that key. A missing key fails the test but yields
// an empty string, so the test's later checks still run.
std::string DumpSection::Get(const std::string& key) const {
    for (const auto& [name, value] : properties) {
        if (name == key) {
            return value;
        }
    }
    ADD_FAILURE() << name << "=" << value << " has no " << key;
    return {};
}

std::vector<DumpSection> ParseDump(const std::string& text) {
    std::vector<DumpSection> sections;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            ADD_FAILURE() << "line without '=': " << line;
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // Two leading blanks mark a property of the last section read: "  SIZE=14" after
        // "FILE=b.txt" adds the pair (SIZE, 14) to that FILE section. A key with further blanks,
        // or a property before any section, fails the test.
        if (key.starts_with("  ")) {
            EXPECT_EQ(key.find(' ', 2), std::string::npos) << "property with more blanks: " << line;
            EXPECT_FALSE(sections.empty()) << "property before any section: " << line;
            if (!sections.empty()) {
                sections.back().properties.emplace_back(key.substr(2), value);
            }
        } else {
            EXPECT_EQ(key.find(' '), std::string::npos) << "section line with blanks: " << line;
            sections.push_back({key, value, {}});
        }
    }
    return sections;
}

std::vector<DumpSection> ArchiverTest::Dump(const std::string& archive) const {
    // The listing always goes to Quib.DMP in the test folder, so each call overwrites the previous
    // dump. A nonzero exit is reported, but the file is still read and parsed.
    EXPECT_EQ(Jar({"lt", archive, "Quib.DMP"}).code, 0);
    return ParseDump(ReadFile("Quib.DMP"));
}

std::vector<DumpSection> ArchiverTest::Sections(const std::vector<DumpSection>& dump, const std::string& kind) {
    std::vector<DumpSection> found;
    for (const DumpSection& section : dump) {
        if (section.name == kind) {
            found.push_back(section);
        }
    }
    return found;
}

std::vector<DumpSection> ArchiverTest::Files(const std::vector<DumpSection>& dump, const std::string& name) {
    std::vector<DumpSection> found;
    for (const DumpSection& section : Sections(dump, "FILE")) {
        if (section.value == name) {
            found.push_back(section);
        }
    }
    return found;
}

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A tm_isdst of -1 lets mktime decide from the zone's rules whether summer time applies at
    // that local time, instead of forcing either offset.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

void SetModified(const std::filesystem::path& path, std::time_t time) {
    // Access and modification both get the same whole second. Flag 0 makes utimensat follow a
    // symbolic link at the path.
    const struct timespec times[2] = {{time, 0}, {time, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
