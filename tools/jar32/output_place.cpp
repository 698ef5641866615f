#include "tools/jar32/output_place.h"

#include <algorithm>
#include <filesystem>

namespace jar {
namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one path before it gives up.
constexpr int kMostLinks = 40;

// Moves `place`, a real path, along `relative` part by part, following each link to
// where it leads. A part that does not exist yet is taken as it stands; an absolute
// link starts again from the root.
bool Follow(fs::path& place, const fs::path& relative, int& linksLeft) {
    for (const fs::path& part : relative) {
        if (part == "/") {
            place = "/";
        } else if (part == "..") {
            place = place.parent_path();
        } else if (!part.empty() && part != ".") {
            const fs::path next = place / part;
            std::error_code error;
            if (!fs::is_symlink(fs::symlink_status(next, error))) {
                place = next;
                continue;
            }
            const fs::path target = fs::read_symlink(next, error);
            if (error || --linksLeft < 0 || !Follow(place, target, linksLeft)) {
                return false;
            }
        }
    }
    return true;
}

bool IsWithin(const fs::path& place, const fs::path& folder) {
    const auto [folderEnd, placeEnd] = std::mismatch(folder.begin(), folder.end(), place.begin(), place.end());
    return folderEnd == folder.end();
}

}  // namespace

bool StaysInsideFolder(const std::string& folder, const std::string& name) {
    std::error_code error;
    const fs::path start = fs::current_path(error);
    fs::path base = "/";
    int linksLeft = kMostLinks;
    if (error || !Follow(base, start / folder, linksLeft)) {
        return false;
    }
    fs::path place = base;
    for (const fs::path& part : fs::path(name)) {
        if (!Follow(place, part, linksLeft) || !IsWithin(place, base)) {
            return false;
        }
    }
    return true;
}

}  // namespace jar
