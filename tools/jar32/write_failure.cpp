/*
 * Builds the message of a failed save; an empty reason leaves off the colon and reason.
 */
#include "tools/jar32/write_failure.h"

namespace jar {

std::string CannotWriteText(const std::string& name, const platform::SaveResult& result) {
    const std::string reason = platform::SaveFailureReason(result);
    return "Cannot write " + name + (reason.empty() ? "" : ": " + reason);
}

}  // namespace jar
