#include "tools/jar32/archive_format.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/jar32/crc32.h"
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

class Decoder {
public:
    explicit Decoder(const std::string& in) : in_(in) {}
    std::uint64_t Number(int bytes) {
        Need(static_cast<std::uint64_t>(bytes));
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[pos_++])) << (8 * i);
        }
        return value;
    }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
    std::int64_t I64() { return static_cast<std::int64_t>(Number(8)); }
    std::string Text() {
        const std::uint64_t length = Number(8);
        Need(length);
        std::string text = in_.substr(pos_, length);
        pos_ += length;
        return text;
    }
    bool AtEnd() const { return pos_ == in_.size(); }

private:
    void Need(std::uint64_t count) const {
        if (count > in_.size() - pos_) {
            throw JarError(ExitCode::Fatal, "The archive is damaged: its structure is cut short.");
        }
    }
    const std::string& in_;
    std::size_t pos_ = kSignature.size();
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

StoredFile DecodeFile(Decoder& in) {
    StoredFile file;
    file.name = in.Text();
    file.created = in.I64();
    file.modified = in.I64();
    file.accessed = in.I64();
    file.attributes = in.U32();
    file.firstChapter = in.U32();
    file.lastChapter = in.U32();
    file.crc = in.U32();
    file.data = in.Text();
    return file;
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
    const std::string bytes = ReadWholeFile(path, "archive");
    if (bytes.compare(0, kSignature.size(), kSignature) != 0) {
        throw JarError(ExitCode::NotAnArchive, path + " is not an archive of this program.");
    }
    Decoder in(bytes);
    if (in.U32() != kFormatVersion) {
        throw JarError(ExitCode::NotAnArchive, path + " was written by another version.");
    }
    Archive archive;
    archive.created = in.I64();
    archive.modified = in.I64();
    archive.flags = in.U32();
    archive.maxChapter = in.U32();
    archive.comment = in.Text();
    for (std::uint32_t n = in.U32(); n > 0; --n) {
        archive.chapters.push_back(DecodeChapter(in));
    }
    for (std::uint32_t n = in.U32(); n > 0; --n) {
        archive.files.push_back(DecodeFile(in));
    }
    if (!in.AtEnd()) {
        throw JarError(ExitCode::Fatal, "The archive is damaged: data follows its end.");
    }
    return archive;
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
