#pragma once
// Whole-file reads and writes of the programs' text files. Reads come in the
// pieces a 300-byte line buffer takes; writes replace the file in one go and never
// destroy the file they replace.
#include <functional>
#include <optional>
#include <string>

namespace keyvalue {

// One read takes at most this many characters, the line break included; the rest
// of a longer line comes with the next read as a line of its own.
constexpr std::size_t kMaxPiece = 299;

// Hands every piece of the file to eachPiece, in order. A CR LF pair reads as one
// line break, so files from the original platform read as they did there.
// Nothing when the file cannot be opened, anything but a regular file (a folder, a
// FIFO, a socket, a device) counting as such, and the open never waits; otherwise the
// result of closing it (0 when all went well).
std::optional<int> ReadTextPieces(const std::string& path, const std::function<void(const std::string&)>& eachPiece);

// Creates the file or replaces its whole content with text, written as it stands,
// through a new file that is renamed over the old one once all of it is safely on
// the disk (platform::SaveWholeFile), so that a failed save leaves the old file as
// it was. Nothing when the file cannot be created (a link that another user made
// in a shared folder counts as such, and is not followed); otherwise the result a close
// gives: 0 when all went well, EOF when any step failed.
std::optional<int> WriteTextFile(const std::string& path, const std::string& text);

}  // namespace keyvalue
