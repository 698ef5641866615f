#pragma once
// The check value kept for every stored file: CRC-32 (the reflected 0xEDB88320
// polynomial that zip and most archivers use).
#include <cstdint>
#include <string_view>

namespace jar {

std::uint32_t Crc32(std::string_view data);

}  // namespace jar
