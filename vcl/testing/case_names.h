#pragma once
// The cases of a table-driven test carry names. A case type's PrintTo hands its
// name to GoogleTest, so that a failure names the case instead of dumping its
// bytes; ::testing::PrintToStringParamName() then makes that name the test's, so
// that ctest lists the case by it. Test names take letters, digits and "_" only.
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string Identifier(std::string_view text)
{
    std::string name;
    for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

inline void PrintName(std::string_view text, std::ostream* os) { *os << Identifier(text); }

}  // namespace testing_support
