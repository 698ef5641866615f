#pragma once
// The archive: chapters numbered from 1 and stored file versions, each version
// carrying the range of chapters it belongs to. One file on disk, read and written
// whole; file data is stored as it is, or encrypted under a password, with its CRC-32.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/jar32/file_source.h"

namespace jar {

// Attribute bits as the technical listing shows them.
inline constexpr std::uint32_t kAttributeArchive = 1;
inline constexpr std::uint32_t kAttributeHidden = 2;
inline constexpr std::uint32_t kAttributeSystem = 4;
inline constexpr std::uint32_t kAttributeReadOnly = 8;
// Never stored, since the archive holds files alone: -hb may ask for it.
inline constexpr std::uint32_t kAttributeDirectory = 16;

struct Chapter {
    std::uint32_t number = 0;
    std::int64_t created = 0;   // seconds since the epoch
    std::int64_t modified = 0;
    std::uint32_t flags = 0;
    std::string comment;
};

// A stored version without its data.
struct FileHeader {
    std::string name;  // "/"-separated, never absolute
    std::int64_t created = 0;
    std::int64_t modified = 0;
    std::int64_t accessed = 0;
    std::uint32_t attributes = 0;
    std::uint32_t firstChapter = 0;
    std::uint32_t lastChapter = 0;
    std::uint32_t crc = 0;  // of the data as the file holds it, before any encryption
    std::string comment;
};

struct StoredFile : FileHeader {
    std::string data;
};

// A stored version as the listings see it: the length of its data in place of the data.
struct ListedFile : FileHeader {
    std::uint64_t size = 0;
};

// Everything of the archive but its stored files.
struct ArchiveHead {
    std::int64_t created = 0;
    std::int64_t modified = 0;
    std::uint32_t flags = 0;
    std::uint32_t maxChapter = 0;  // highest chapter ever made; numbers are not reused
    std::string comment;
    // Both empty unless a password protects the stored data: the salt the key is
    // derived with, and a text sealed under that key that tells a wrong password.
    std::string keySalt;
    std::string keyCheck;
    std::vector<Chapter> chapters;  // ascending numbers; a deleted chapter is absent
};

template <typename File>
struct ArchiveOf : ArchiveHead {
    std::vector<File> files;
};

using Archive = ArchiveOf<StoredFile>;
using ArchiveListing = ArchiveOf<ListedFile>;

// Both throw JarError: CannotOpen when the file cannot be read, NotAnArchive when
// it does not begin with our signature, Fatal when its structure is cut short or
// data follows its end.
Archive ReadArchive(const std::string& path);

// Reads the headers alone and passes over the file data, so a listing costs the
// same whatever the size of the stored files.
ArchiveListing ReadArchiveListing(const std::string& path);

// The same reading one stored version at a time, so that a listing can be written
// as it is read and holds no more than one header.
class ListingReader {
public:
    // Reads the archive up to its first stored version; throws as ReadArchive does.
    explicit ListingReader(const std::string& path);

    const ArchiveHead& head() const { return head_; }

    // The next stored version into `file`, reusing the room of its name; false after
    // the last, once the archive is seen to end there. Throws as ReadArchive does.
    bool Next(ListedFile& file);

private:
    FileSource source_;
    ArchiveHead head_;
    std::uint32_t filesLeft_ = 0;
};

// Writes to a new file of its own beside the archive, which nothing planted under
// any name can redirect, and puts it over the old one once it is whole, so a failed
// write leaves the old archive intact. Throws JarError WriteError.
void WriteArchive(const std::string& path, const Archive& archive);

bool DataIntact(const StoredFile& file);

// The bytes of a file the archiver reads whole; throws JarError CannotOpen, naming
// the file as `what`.
std::string ReadWholeFile(const std::string& path, const std::string& what);

}  // namespace jar
