#include "tools/jar32/write_failure.h"

namespace jar {

std::string CannotWriteText(const std::string& name, platform::SaveResult result) {
    const char* reason = result == platform::SaveResult::UnsafeLink
                             ? ": it leads through a link that another user made in a shared folder"
                             : "";
    return "Cannot write " + name + reason;
}

}  // namespace jar
