#pragma once
// The designer's palette page that every control of the library is registered on.
inline constexpr const char* kPalettePage = "Derived";
