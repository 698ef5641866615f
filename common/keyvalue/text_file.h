#pragma once
// Whole-file reads and writes of the programs' text files. Reads come in the
// pieces a 300-byte line buffer takes; writes replace the file in one go and never
// destroy the file they replace.
#include <functional>
#include <optional>
#include <string>

#include "platform/files.h"

namespace keyvalue {

// One read takes at most this many characters, the line break included; the rest
// of a longer line comes with the next read as a line of its own.
constexpr std::size_t kMaxPiece = 299;

// Hands every piece of the file to eachPiece, in order. A CR LF pair reads as one
// line break, so files written with Windows line ends read as lines.
// Nothing when the file cannot be opened, anything but a regular file (a folder, a
// FIFO, a socket, a device) counting as such, and the open never waits; otherwise the
// result of closing it (0 when all went well).
std::optional<int> ReadTextPieces(const std::string& path, const std::function<void(const std::string&)>& eachPiece);

// Creates the file or replaces its whole content with text, written as it stands,
// through the one writer of whole files (platform::SaveWholeFile), so that a failed
// save leaves the old file as it was. The result says how it ended, and why not.
platform::SaveResult WriteTextFile(const std::string& path, const std::string& text);

// The result as the close of a text file gives it: 0 when written, EOF when a step
// after the create failed, and cannotCreate when the file could not be created (a
// link that another user made in a shared folder counts as such, and is not
// followed).
int CloseResult(const platform::SaveResult& result, int cannotCreate);

}  // namespace keyvalue
