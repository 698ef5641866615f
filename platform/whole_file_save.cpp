// Saving a whole file at once, so that a full disk, a file size limit or a crash
// part-way leaves the old file as it was.

#include "platform/files.h"

namespace platform {

SaveResult SaveWholeFile(const std::string& path, std::string_view text) {
    WholeFileWriter file(path);
    file.write(text);
    file.close();
    return file.result();
}

}  // namespace platform
