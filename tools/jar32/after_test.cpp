/*
 * Reads back from disk the archive just written and reports each tested file as OK or error.
 * TestWrittenArchive checks the CRC of every stored version. TestJustStored checks only the
 * versions that cover the given chapter, matched by name to the files just stored, and with
 * Compare also checks their bytes against the files on disk. Report folds each result into
 * allIntact, so every file is reported before ThrowUnless ends the run with CrcError.
 */
#include "tools/jar32/after_test.h"

#include <iostream>
#include <optional>
#include <unordered_map>

#include "platform/regular_file.h"
#include "tools/jar32/archive_password.h"
#include "tools/jar32/chapters.h"
#include "tools/jar32/jar_error.h"

namespace jar {
namespace {

void Report(const std::string& name, bool intact, bool& allIntact) {
    std::cout << "Testing " << name << (intact ? "  OK" : "  error") << '\n';
    allIntact = allIntact && intact;
}

void ThrowUnless(bool allIntact, const std::string& path) {
    if (!allIntact) {
        throw JarError(ExitCode::CrcError, "The test of " + path + " found errors.");
    }
}

}  // namespace

void TestWrittenArchive(const std::string& path) {
    bool allIntact = true;
    for (const StoredFile& file : ReadBackWritten(path).files) {
        Report(file.name, DataIntact(file), allIntact);
    }
    ThrowUnless(allIntact, path);
}

void TestJustStored(const Request& request, std::uint32_t chapter, const std::vector<JustStored>& files) {
    // With no test asked for, or nothing stored, the archive is not read back at all.
    if (request.options.afterTest == AfterTest::None || files.empty()) {
        return;
    }
    const Archive archive = ReadBackWritten(request.archive);
    std::unordered_map<std::string, const StoredFile*> versions;
    for (const StoredFile& file : archive.files) {
        if (Covers(file, chapter)) {
            versions[file.name] = &file;
        }
    }
    bool allIntact = true;
    for (const JustStored& stored : files) {
        const auto found = versions.find(stored.name);
        // A stored name with no version covering the chapter counts as an error, not as a file to
        // skip.
        bool intact = found != versions.end() && DataIntact(*found->second);
        if (intact && request.options.afterTest == AfterTest::Compare) {
            // A disk file that cannot be read gives nullopt, which never equals the stored data,
            // so it fails the test.
            intact = platform::ReadRegularFile(stored.path) == std::optional<std::string>(found->second->data);
        }
        Report(stored.name, intact, allIntact);
    }
    ThrowUnless(allIntact, request.archive);
}

}  // namespace jar
