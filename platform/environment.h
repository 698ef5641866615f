#pragma once
// The process environment, which every started program inherits.

#include <optional>
#include <string>

namespace platform {

// The variable of exactly that name, else the first whose name matches it without
// regard to case, as Windows names never differ by case alone (ComSpec is COMSPEC);
// nothing when neither is set.
std::optional<std::string> GetEnv(const std::string& name);

// Sets the variable for this process and its later children; an empty value removes it.
void SetEnv(const std::string& name, const std::string& value);

}  // namespace platform
