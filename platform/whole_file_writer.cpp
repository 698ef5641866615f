// The one writer of whole files.

#include "platform/files.h"
#include "platform/replacement.h"

namespace platform {

// Any result of FindWrittenPlace other than Saved leaves file_ null, so isOpen is false and write
// and close return false.
WholeFileWriter::WholeFileWriter(const std::string& path, Flush flush) : flush_(flush) {
    WrittenPlace place;
    result_ = FindWrittenPlace(path, place);
    if (result_ != SaveResult::Saved) return;
    int error = 0;
    file_ = StartReplacement(std::move(place), error);
    if (!file_) result_ = WithError(SaveResult::CannotCreate, error);
}

WholeFileWriter::~WholeFileWriter() = default;

bool WholeFileWriter::isOpen() const { return file_ != nullptr; }

bool WholeFileWriter::write(std::string_view text) {
    if (!isOpen()) return false;
    // Once result_ is no longer Saved, later writes return false without touching the file.
    const bool written = result_ == SaveResult::Saved && file_->write(text);
    if (!written && result_ == SaveResult::Saved) result_ = WithError(SaveResult::Failed, file_->error());
    return written;
}

bool WholeFileWriter::close() {
    if (!isOpen()) return false;
    // Only a writer whose writes all succeeded places the file, flushing it to disk when flush_
    // asks for that. Resetting file_ afterwards makes a second close return false.
    if (result_ == SaveResult::Saved && !file_->putInPlace(flush_ == Flush::ToDisk))
        result_ = WithError(SaveResult::Failed, file_->error());
    file_.reset();
    return result_ == SaveResult::Saved;
}

}  // namespace platform
