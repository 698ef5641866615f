#pragma once
// The steps that the writers of whole files share: a file of its own beside the
// one it is to become, and a write that goes on until every byte is written.

#include <string>
#include <string_view>

namespace platform {

// Creates a file that no one else knows of, in the folder of path, named after it;
// created receives its name. The mode is the one a plain create gives (0666 less
// the umask). -1 with errno when no file can be created there.
int CreateFileBeside(const std::string& path, std::string& created);

// Writes every byte of text, going on after a short write; false on the first
// write that fails (a full disk, a file grown beyond its limit).
bool WriteAll(int fd, std::string_view text);

}  // namespace platform
