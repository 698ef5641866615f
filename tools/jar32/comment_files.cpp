/*
 * Reads the comment files named by the options before anything is changed, then puts the archive's
 * and the chapter's comments into the archive. A name absent from the options leaves that comment
 * as it is. The file comment is only read here.
 */
#include "tools/jar32/comment_files.h"

#include <cctype>

namespace jar {
namespace {

bool IsNul(const std::string& name) {
    // Only the exact three letters match, in any case; "nul.txt" is read as an ordinary file.
    return name.size() == 3 && std::toupper(static_cast<unsigned char>(name[0])) == 'N' &&
           std::toupper(static_cast<unsigned char>(name[1])) == 'U' &&
           std::toupper(static_cast<unsigned char>(name[2])) == 'L';
}

std::optional<std::string> CommentOf(const std::optional<std::string>& source) {
    if (!source) {
        return std::nullopt;
    }
    return IsNul(*source) ? std::string() : ReadWholeFile(*source, "comment file");
}

}  // namespace

Comments ReadComments(const Options& options) {
    return {CommentOf(options.commentFile), CommentOf(options.chapterCommentFile), CommentOf(options.fileCommentFile)};
}

void PutArchiveComments(const Comments& comments, Archive& archive, std::uint32_t chapter) {
    if (comments.archive) {
        archive.comment = *comments.archive;
    }
    for (Chapter& each : archive.chapters) {
        // Only the chapter with the given number receives the comment; when no chapter has that
        // number, no chapter comment is set.
        if (each.number == chapter && comments.chapter) {
            each.comment = *comments.chapter;
        }
    }
}

}  // namespace jar
