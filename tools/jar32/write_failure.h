#pragma once
// The message of a write that did not reach its file.
#include <string>

#include "platform/files.h"

namespace jar {

// "Cannot write " and the name, with the reason where a link was not followed.
std::string CannotWriteText(const std::string& name, platform::SaveResult result);

}  // namespace jar
