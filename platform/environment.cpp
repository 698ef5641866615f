// Environment variables, looked up by the Windows rule for their names: without regard
// to case.

#include "platform/environment.h"

#include <cstdlib>
#include <strings.h>
#include <unistd.h>

extern char** environ;

namespace platform {

std::optional<std::string> GetEnv(const std::string& name) {
    // The exact name is tried first, so it wins over variables that differ only in case.
    if (const char* exact = std::getenv(name.c_str())) return std::string(exact);
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // There must be an '=' right after the name's length: for Path, PATH=/bin gives /bin, but
        // PATHX=1 does not match.
        if (text.size() > name.size() && text[name.size()] == '=' &&
            strncasecmp(text.data(), name.c_str(), name.size()) == 0) {
            return std::string(text.substr(name.size() + 1));
        }
    }
    return std::nullopt;
}

void SetEnv(const std::string& name, const std::string& value) {
    if (value.empty()) {
        unsetenv(name.c_str());
    } else {
        // The 1 overwrites an existing value. Only the exact name is set or removed, so PATH stays
        // when Path is set.
        setenv(name.c_str(), value.c_str(), 1);
    }
}

}  // namespace platform
