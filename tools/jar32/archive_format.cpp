/*
 * Turns an Archive into bytes and back again. The layout is a signature, a format version, the
 * archive's head with its chapters, a count of files, and then each file's header followed by its
 * data. Encoder appends numbers least significant byte first, and texts as an 8-byte length
 * followed by their bytes. Decoder reads the same forms from a FileSource and throws a Fatal error
 * when the file ends too soon. ReadArchive loads every file's data, while ListingReader walks the
 * same layout one file at a time, skipping the data and keeping only its size.
 */
#include "tools/jar32/archive_format.h"

#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/regular_file.h"
#include "tools/jar32/crc32.h"
#include "tools/jar32/file_source.h"
#include "tools/jar32/jar_error.h"
#include "tools/jar32/write_failure.h"

namespace jar {
namespace {

// Compared byte for byte before anything else is read; a mismatch gives NotAnArchive.
constexpr std::string_view kSignature = "CHAPARC\x1a";
// Reading needs this exact value; any other gives NotAnArchive.
constexpr std::uint32_t kFormatVersion = 2;

class Encoder {
public:
    // Writes the low `bytes` bytes of value, lowest first: Number(0x0102, 4) appends 02 01 00 00,
    // and any higher bytes are dropped.
    void Number(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out_.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    }
    void U32(std::uint32_t value) { Number(value, 4); }
    // A negative value is written through its unsigned cast and comes back the same through
    // Decoder::I64's cast.
    void I64(std::int64_t value) { Number(static_cast<std::uint64_t>(value), 8); }
    void Text(const std::string& text) {
        // There is no terminator, so a text may hold any byte, zero included.
        Number(text.size(), 8);
        out_ += text;
    }
    void Raw(std::string_view bytes) { out_ += bytes; }
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

[[noreturn]] void CutShort() {
    throw JarError(ExitCode::Fatal, "The archive is damaged: its structure is cut short.");
}

// A number stored least significant byte first, its bytes spelled out at compile
// time so that the compiler makes one load of them.
template <std::size_t... Index>
std::uint64_t LeastByteFirst(const unsigned char* raw, std::index_sequence<Index...>) {
    // Each byte is shifted by 8 times its place and the results are ORed together: the bytes 02 01
    // 00 00 give 0x0102.
    return ((static_cast<std::uint64_t>(raw[Index]) << (8 * Index)) | ...);
}

class Decoder {
public:
    explicit Decoder(FileSource& in) : in_(in) {}
    template <std::size_t Bytes>
    std::uint64_t Number() {
        unsigned char raw[Bytes];
        // A short read throws, so a partly read value is never returned.
        if (!in_.Read(reinterpret_cast<char*>(raw), Bytes)) {
            CutShort();
        }
        return LeastByteFirst(raw, std::make_index_sequence<Bytes>());
    }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number<4>()); }
    std::int64_t I64() { return static_cast<std::int64_t>(Number<8>()); }
    std::string Text() {
        std::string text;
        TextInto(text);
        return text;
    }
    // Reads a text into `text`, whose room is reused.
    void TextInto(std::string& text) {
        // Length has already checked the size against the bytes left, so a damaged length cannot
        // make a huge string.
        text.resize(static_cast<std::size_t>(Length()));
        if (!in_.Read(text.data(), text.size())) {
            CutShort();
        }
    }
    // Passes over a text and gives its length.
    std::uint64_t SkipText() {
        const std::uint64_t length = Length();
        if (!in_.Skip(length)) {
            CutShort();
        }
        return length;
    }
    // This is what lets CheckEnd find trailing bytes.
    bool AtEnd() const { return in_.Remaining() == 0; }

private:
    // A length is checked against what the file still holds before anything is
    // made of that size.
    std::uint64_t Length() {
        const std::uint64_t length = Number<8>();
        // For example, a length of 1000 with 10 bytes left is cut short here, before anything is
        // made of that size.
        if (length > in_.Remaining()) {
            CutShort();
        }
        return length;
    }
    FileSource& in_;
};

void EncodeChapter(Encoder& out, const Chapter& chapter) {
    out.U32(chapter.number);
    out.I64(chapter.created);
    out.I64(chapter.modified);
    out.U32(chapter.flags);
    out.Text(chapter.comment);
}

void EncodeFile(Encoder& out, const StoredFile& file) {
    out.Text(file.name);
    out.I64(file.created);
    out.I64(file.modified);
    out.I64(file.accessed);
    out.U32(file.attributes);
    out.U32(file.firstChapter);
    out.U32(file.lastChapter);
    out.U32(file.crc);
    out.Text(file.comment);
    out.Text(file.data);
}

Chapter DecodeChapter(Decoder& in) {
    Chapter chapter;
    chapter.number = in.U32();
    chapter.created = in.I64();
    chapter.modified = in.I64();
    chapter.flags = in.U32();
    chapter.comment = in.Text();
    return chapter;
}

// The fields must come in the same order EncodeFile writes them; if the order differs, every later
// field is read from the wrong place.
void DecodeHeader(Decoder& in, FileHeader& file) {
    in.TextInto(file.name);
    file.created = in.I64();
    file.modified = in.I64();
    file.accessed = in.I64();
    file.attributes = in.U32();
    file.firstChapter = in.U32();
    file.lastChapter = in.U32();
    file.crc = in.U32();
    in.TextInto(file.comment);
}

// DecodeFile picks this overload for StoredFile, which keeps the data.
void DecodeData(Decoder& in, StoredFile& file) {
    file.data = in.Text();
}

// For ListedFile the data is passed over, and only its length is kept as the size.
void DecodeData(Decoder& in, ListedFile& file) {
    file.size = in.SkipText();
}

// The signature, the version and the archive's head; the count of stored files
// that follow.
std::uint32_t DecodeHead(FileSource& source, const std::string& path, ArchiveHead& head) {
    // The signature is read raw, before any Decoder exists; a file too short to hold it is also
    // NotAnArchive.
    char signature[kSignature.size()];
    if (!source.Read(signature, sizeof signature) || std::string_view(signature, sizeof signature) != kSignature) {
        throw JarError(ExitCode::NotAnArchive, path + " is not an archive of this program.");
    }
    Decoder in(source);
    if (in.U32() != kFormatVersion) {
        throw JarError(ExitCode::NotAnArchive, path + " was written by another version.");
    }
    head.created = in.I64();
    head.modified = in.I64();
    head.flags = in.U32();
    head.maxChapter = in.U32();
    head.comment = in.Text();
    head.keySalt = in.Text();
    head.keyCheck = in.Text();
    for (std::uint32_t n = in.U32(); n > 0; --n) {
        head.chapters.push_back(DecodeChapter(in));
    }
    // The count of files is the last field of the head; the caller reads that many files.
    return in.U32();
}

template <typename File>
void DecodeFile(Decoder& in, File& file) {
    DecodeHeader(in, file);
    DecodeData(in, file);
}

void CheckEnd(const Decoder& in) {
    if (!in.AtEnd()) {
        throw JarError(ExitCode::Fatal, "The archive is damaged: data follows its end.");
    }
}

}  // namespace

std::string ReadWholeFile(const std::string& path, const std::string& what) {
    std::optional<std::string> content = platform::ReadRegularFile(path);
    if (!content) {
        throw JarError(ExitCode::CannotOpen, "Cannot open " + what + " " + path);
    }
    return std::move(*content);
}

Archive ReadArchive(const std::string& path) {
    FileSource source(path, "archive");
    Archive archive;
    // This Decoder reads on from where DecodeHead stopped, because both read through the same
    // source.
    Decoder in(source);
    for (std::uint32_t n = DecodeHead(source, path, archive); n > 0; --n) {
        StoredFile file;
        DecodeFile(in, file);
        archive.files.push_back(std::move(file));
    }
    CheckEnd(in);
    return archive;
}

ArchiveListing ReadArchiveListing(const std::string& path) {
    ListingReader reader(path);
    ArchiveListing listing;
    // Only the ArchiveHead part of the listing is assigned; its files are filled in below.
    static_cast<ArchiveHead&>(listing) = reader.head();
    ListedFile file;
    while (reader.Next(file)) {
        listing.files.push_back(file);
    }
    return listing;
}

ListingReader::ListingReader(const std::string& path) : source_(path, "archive") {
    filesLeft_ = DecodeHead(source_, path, head_);
}

bool ListingReader::Next(ListedFile& file) {
    // A new Decoder on each call keeps no position of its own; the place in the file is held by
    // source_.
    Decoder in(source_);
    if (filesLeft_ == 0) {
        // Once the counted files are read, any bytes still left throw instead of being ignored.
        CheckEnd(in);
        return false;
    }
    DecodeFile(in, file);
    filesLeft_ -= 1;
    return true;
}

void WriteArchive(const std::string& path, const Archive& archive) {
    Encoder out;
    out.Raw(kSignature);
    out.U32(kFormatVersion);
    out.I64(archive.created);
    out.I64(archive.modified);
    out.U32(archive.flags);
    out.U32(archive.maxChapter);
    out.Text(archive.comment);
    out.Text(archive.keySalt);
    out.Text(archive.keyCheck);
    out.U32(static_cast<std::uint32_t>(archive.chapters.size()));
    for (const Chapter& chapter : archive.chapters) {
        EncodeChapter(out, chapter);
    }
    out.U32(static_cast<std::uint32_t>(archive.files.size()));
    for (const StoredFile& file : archive.files) {
        EncodeFile(out, file);
    }
    // The whole image is built in memory and saved with one call; any result other than Saved
    // throws WriteError.
    const platform::SaveResult result = platform::SaveWholeFile(path, out.bytes());
    if (result != platform::SaveResult::Saved) {
        throw JarError(ExitCode::WriteError, CannotWriteText("archive " + path, result));
    }
}

// Compares the CRC of the data as held in memory with the CRC stored beside it.
bool DataIntact(const StoredFile& file) {
    return Crc32(file.data) == file.crc;
}

}  // namespace jar
