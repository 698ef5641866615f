#pragma once
// Times as the listings show them: local time, "YYYY-MM-DD HH:MM:SS".
#include <cstdint>
#include <string>

namespace jar {

std::string DateTimeText(std::int64_t secondsSinceEpoch);

}  // namespace jar
