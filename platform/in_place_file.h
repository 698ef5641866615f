#pragma once
// Writing a file in place, for the files a new file beside them cannot replace
// without a change (replacement.h): the old content is kept aside and put back when
// any step fails, so that a failed write still leaves the old content whole.

#include <string>

#include "platform/new_file.h"

namespace platform {

class InPlaceFile : public Replacement {
public:
    // Opens the place's old file for reading and writing and keeps its content
    // aside. Not open when it cannot be opened or read, or when another file has
    // taken the name since the place was found.
    explicit InPlaceFile(WrittenPlace place);

    bool isOpen() const { return file_.isOpen(); }

    // The text is held until it is put in place, so that the old content stays on
    // the disk until the whole new content has been given.
    bool write(std::string_view text) override;

    // Makes room for the new content first (a full disk then fails before anything
    // changed), writes it over the old, cuts the file to its length and takes it to
    // the disk; on any failure the old content is written back.
    bool putInPlace(bool toDisk) override;

private:
    bool writeContent(std::string_view content);

    WrittenPlace place_;
    Descriptor file_;
    std::string old_;
    std::string new_;
};

}  // namespace platform
