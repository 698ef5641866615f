#include "tools/jar32/archive_format.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/jar32/crc32.h"
#include "tools/jar32/file_source.h"
#include "tools/jar32/jar_error.h"

namespace jar {
namespace {

constexpr std::string_view kSignature = "CHAPARC\x1a";
constexpr std::uint32_t kFormatVersion = 1;

class Encoder {
public:
    void Number(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out_.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    }
    void U32(std::uint32_t value) { Number(value, 4); }
    void I64(std::int64_t value) { Number(static_cast<std::uint64_t>(value), 8); }
    void Text(const std::string& text) {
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

class Decoder {
public:
    explicit Decoder(FileSource& in) : in_(in) {}
    std::uint64_t Number(int bytes) {
        unsigned char raw[8];
        if (!in_.Read(reinterpret_cast<char*>(raw), static_cast<std::size_t>(bytes))) {
            CutShort();
        }
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint64_t>(raw[i]) << (8 * i);
        }
        return value;
    }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
    std::int64_t I64() { return static_cast<std::int64_t>(Number(8)); }
    std::string Text() {
        const std::uint64_t length = Length();
        std::string text(static_cast<std::size_t>(length), '\0');
        if (!in_.Read(text.data(), text.size())) {
            CutShort();
        }
        return text;
    }
    // Passes over a text and gives its length.
    std::uint64_t SkipText() {
        const std::uint64_t length = Length();
        if (!in_.Skip(length)) {
            CutShort();
        }
        return length;
    }
    bool AtEnd() const { return in_.Remaining() == 0; }

private:
    // A length is checked against what the file still holds before anything is
    // made of that size.
    std::uint64_t Length() {
        const std::uint64_t length = Number(8);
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
    out.Text(file.data);
}

Chapter DecodeChapter(Decoder& in) {
    Chapter chapter;
    chapter.number = in.U32();
    chapter.created = in.I64();
    chapter.modified = in.I64();
    chapter.flags = in.U32();
    return chapter;
}

void DecodeHeader(Decoder& in, FileHeader& file) {
    file.name = in.Text();
    file.created = in.I64();
    file.modified = in.I64();
    file.accessed = in.I64();
    file.attributes = in.U32();
    file.firstChapter = in.U32();
    file.lastChapter = in.U32();
    file.crc = in.U32();
}

void DecodeData(Decoder& in, StoredFile& file) {
    file.data = in.Text();
}

void DecodeData(Decoder& in, ListedFile& file) {
    file.size = in.SkipText();
}

template <typename File>
ArchiveOf<File> DecodeArchive(const std::string& path) {
    FileSource source(path, "archive");
    char signature[kSignature.size()];
    if (!source.Read(signature, sizeof signature) || std::string_view(signature, sizeof signature) != kSignature) {
        throw JarError(ExitCode::NotAnArchive, path + " is not an archive of this program.");
    }
    Decoder in(source);
    if (in.U32() != kFormatVersion) {
        throw JarError(ExitCode::NotAnArchive, path + " was written by another version.");
    }
    ArchiveOf<File> archive;
    archive.created = in.I64();
    archive.modified = in.I64();
    archive.flags = in.U32();
    archive.maxChapter = in.U32();
    archive.comment = in.Text();
    for (std::uint32_t n = in.U32(); n > 0; --n) {
        archive.chapters.push_back(DecodeChapter(in));
    }
    for (std::uint32_t n = in.U32(); n > 0; --n) {
        File file;
        DecodeHeader(in, file);
        DecodeData(in, file);
        archive.files.push_back(std::move(file));
    }
    if (!in.AtEnd()) {
        throw JarError(ExitCode::Fatal, "The archive is damaged: data follows its end.");
    }
    return archive;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, const std::string& what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw JarError(ExitCode::CannotOpen, "Cannot open " + what + " " + path);
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Archive ReadArchive(const std::string& path) {
    return DecodeArchive<StoredFile>(path);
}

ArchiveListing ReadArchiveListing(const std::string& path) {
    return DecodeArchive<ListedFile>(path);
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
    out.U32(static_cast<std::uint32_t>(archive.chapters.size()));
    for (const Chapter& chapter : archive.chapters) {
        EncodeChapter(out, chapter);
    }
    out.U32(static_cast<std::uint32_t>(archive.files.size()));
    for (const StoredFile& file : archive.files) {
        EncodeFile(out, file);
    }
    const std::string temporary = path + ".tmp";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(out.bytes().data(), static_cast<std::streamsize>(out.bytes().size()));
    file.close();
    if (!file || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw JarError(ExitCode::WriteError, "Cannot write archive " + path);
    }
}

bool DataIntact(const StoredFile& file) {
    return Crc32(file.data) == file.crc;
}

}  // namespace jar
