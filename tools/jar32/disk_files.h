#pragma once
// The files on disk that a command reads or writes.
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/jar32/archive_format.h"
#include "tools/jar32/selection.h"
#include "tools/jar32/switches.h"

namespace jar {

struct DiskFile {
    std::string path;        // as the selection reaches it, relative or absolute
    std::string storedName;  // the name it is stored under
};

// The regular files the masks name, in name order within each folder; with -r the
// masks also match in every subfolder. Selecting every file means every file of the
// current folder. The stored name is the path as given, or the absolute path with -jf, in
// both cases without a leading "/" and without "." and ".." parts.
std::vector<DiskFile> FindDiskFiles(const Selection& selection, const Options& options);

// Takes out, each with its message, the files whose stored name holds a line feed
// or a carriage return: a list file holds a name a line and the technical listing
// a property a line, so such a name would come back as other names, or as a line
// of a file that is not in the archive. True when any was taken out.
bool SkipNamesWithLineBreaks(std::vector<DiskFile>& files);

// The file's data, times and attributes; nothing when it cannot be read.
std::optional<StoredFile> ReadDiskFile(const DiskFile& file);

// Writes the data under a new name and puts the file in place once it is whole, then
// gives it its stored times and read-only state. On a write error, or a link that
// is not followed, the file that stood there before is left as it was.
platform::SaveResult WriteDiskFile(const std::string& path, const StoredFile& file);

// True, with a message, when something other than a regular file stands at path,
// links followed (a folder, a FIFO, a socket, a device): no command opens it, which
// might wait for ever, nor replaces it.
bool SkippedAsNoRegularFile(const std::string& path);

// True when the stored name is one that extraction may write below the output
// folder: relative, no empty, "." or ".." parts.
bool SafeStoredName(const std::string& name);

}  // namespace jar
