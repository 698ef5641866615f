// The system's texts for its error numbers are read in the C locale: a program
// whose windows set the user's locale still gives them as every message around them
// is worded.

#include <locale.h>
#include <string.h>

#include "platform/files.h"

namespace platform {

std::string SaveFailureReason(const SaveResult& result) {
    if (result == SaveResult::UnsafeLink) return "it leads through a link that another user made in a shared folder";
    if (result == SaveResult::Saved || result.error == 0) return "";
    static const locale_t english = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strerror_l(result.error, english);
}

}  // namespace platform
