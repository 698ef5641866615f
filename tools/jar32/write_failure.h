#pragma once
// The message of a write that did not reach its file.
#include <string>

#include "platform/files.h"

namespace jar {

// "Cannot write " and the name, then ": " and the reason where the system gave one
// ("No space left on device") or a link was not followed.
std::string CannotWriteText(const std::string& name, const platform::SaveResult& result);

}  // namespace jar
