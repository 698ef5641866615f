#include "platform/replacement.h"

#include "platform/in_place_file.h"

namespace platform {
namespace {

std::unique_ptr<Replacement> InPlace(WrittenPlace place, int& error) {
    auto file = std::make_unique<InPlaceFile>(std::move(place));
    if (file->isOpen()) return file;
    error = file->error();
    return nullptr;
}

}  // namespace

std::unique_ptr<Replacement> StartReplacement(WrittenPlace place, int& error) {
    if (place.old && place.old->st_nlink > 1) return InPlace(std::move(place), error);
    auto beside = std::make_unique<NewFile>(std::move(place));
    if (beside->isOpen() && beside->keepsAll()) return beside;
    if (beside->place().old) return InPlace(beside->giveUp(), error);
    error = beside->error();
    return nullptr;
}

}  // namespace platform
