#include "common/keyvalue/text_file.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "platform/files.h"
#include "platform/regular_file.h"

namespace keyvalue {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The line break of a CR LF pair alone, as a Windows text-mode read gives it, so
// that files written with CR LF line ends read as lines; a CR on its own stays.
int NextCharacter(std::FILE* file)
{
    const int c = std::getc(file);
    if (c != '\r') return c;
    const int next = std::getc(file);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file);
    return c;
}

bool ReadPiece(std::FILE* file, std::string& piece)
{
    piece.clear();
    while (piece.size() < kMaxPiece) {
        const int c = NextCharacter(file);
        if (c == EOF) break;
        piece += static_cast<char>(c);
        if (c == '\n') break;
    }
    return !piece.empty();
}

int CloseResult(File file)
{
    return std::fclose(file.release()) == 0 ? 0 : EOF;
}

}  // namespace

std::optional<int> ReadTextPieces(const std::string& path, const std::function<void(const std::string&)>& eachPiece)
{
    // Only a regular file holds lines: a folder, a FIFO, a socket or a device where
    // the file should be is one that cannot be opened, and the open never waits.
    const int fd = platform::OpenRegularFile(path);
    if (fd < 0) return std::nullopt;
    File file(fdopen(fd, "r"));
    if (!file) {
        close(fd);
        return std::nullopt;
    }
    for (std::string piece; ReadPiece(file.get(), piece);) eachPiece(piece);
    return CloseResult(std::move(file));
}

platform::SaveResult WriteTextFile(const std::string& path, const std::string& text)
{
    return platform::SaveWholeFile(path, text);
}

int CloseResult(const platform::SaveResult& result, int cannotCreate)
{
    if (!platform::Created(result)) return cannotCreate;
    return result == platform::SaveResult::Saved ? 0 : EOF;
}

}  // namespace keyvalue
