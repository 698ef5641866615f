#include "platform/replacement.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include "platform/in_place_file.h"

namespace platform {
namespace {

std::unique_ptr<Replacement> InPlace(WrittenPlace place, int& error) {
    auto file = std::make_unique<InPlaceFile>(std::move(place));
    if (file->isOpen()) return file;
    error = file->error();
    return nullptr;
}

// A folder marked append-only or immutable lets no name be replaced or removed: a
// new file made there could neither take the old one's name nor go again.
bool KeepsItsNames(const Descriptor& folder) {
    const Descriptor opened(openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int flags = 0;
    return !opened.isOpen() || ioctl(opened.get(), FS_IOC_GETFLAGS, &flags) != 0 ||
           (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) == 0;
}

}  // namespace

std::unique_ptr<Replacement> StartReplacement(WrittenPlace place, int& error) {
    if (place.old && (place.old->st_nlink > 1 || !KeepsItsNames(place.folder))) return InPlace(std::move(place), error);
    auto beside = std::make_unique<NewFile>(std::move(place));
    if (beside->isOpen() && beside->keepsAll()) return beside;
    if (beside->place().old) return InPlace(beside->giveUp(), error);
    error = beside->error();
    return nullptr;
}

}  // namespace platform
