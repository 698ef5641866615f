#pragma once
// Times as the listings show them: local time, "YYYY-MM-DD HH:MM:SS".
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace jar {

// Room for the text of any time, whatever its year.
inline constexpr std::size_t kDateTimeTextRoom = 32;

std::string DateTimeText(std::int64_t secondsSinceEpoch);

// Writes the texts DateTimeText gives, converting a second to local time only when
// it is not one of the few converted last: an archive's files are mostly stamped in
// runs of equal seconds. A writer serves one time zone setting.
class DateTimeWriter {
public:
    // Writes the text at `out`, which has kDateTimeTextRoom bytes, and gives its end.
    // The whole room is copied, a copy of one fixed size costing less than a call.
    char* Write(char* out, std::int64_t secondsSinceEpoch) {
        const Remembered& place = PlaceOf(secondsSinceEpoch);
        if (!place.filled || place.second != secondsSinceEpoch) return Convert(out, secondsSinceEpoch);
        std::memcpy(out, place.text, kDateTimeTextRoom);
        return out + place.length;
    }

private:
    struct Remembered {
        bool filled = false;
        std::int64_t second = 0;
        std::size_t length = 0;
        char text[kDateTimeTextRoom] = {};
    };
    // Each second is kept in the place its lowest bits pick.
    Remembered& PlaceOf(std::int64_t secondsSinceEpoch) {
        return remembered_[static_cast<std::uint64_t>(secondsSinceEpoch) % remembered_.size()];
    }
    char* Convert(char* out, std::int64_t secondsSinceEpoch);

    std::array<Remembered, 8> remembered_{};
};

}  // namespace jar
