#pragma once
// Opening files for reading so that nothing but a regular file is ever read: a FIFO,
// a socket, a device or a folder where a file is expected is a file that cannot be
// opened, and the open never waits (a FIFO with no writer would hold it for ever).

#include <optional>
#include <string>

namespace platform {

// A descriptor for reading the regular file at path (links followed), closed on
// exec; -1 when it cannot be opened or is anything but a regular file.
int OpenRegularFile(const std::string& path);

// A name that opens again the file the descriptor holds open, while it is open;
// so the file read or written is that one, whatever is put at its own name.
std::string DescriptorPath(int fd);

// The whole content of the regular file at path; nothing when it cannot be opened
// (as above) or a read fails.
std::optional<std::string> ReadRegularFile(const std::string& path);

}  // namespace platform
