#pragma once
// Testing what was just written, read back from the disk: -jt checks every stored
// version of the archive, -ht0 the CRC of each file just stored, -ht1 compares each
// with its file on disk byte for byte. A failed test ends the run with CrcError
// before anything else happens (m keeps its files).
#include <string>
#include <vector>

#include "tools/jar32/request.h"

namespace jar {

struct JustStored {
    std::string path;  // the file on disk
    std::string name;  // its stored name
};

void TestWrittenArchive(const std::string& path);

void TestJustStored(const Request& request, std::uint32_t chapter, const std::vector<JustStored>& files);

}  // namespace jar
