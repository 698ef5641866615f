#pragma once
// A folder that only this user can write. What is extracted into it and started
// from there cannot be a file that another user put in its place.

#include <string>

namespace platform {

// How the folder stands.
enum class OwnFolder {
    Ready,         // this user's folder, in which no one else may write
    CannotCreate,  // nothing was there, and it could not be made
    NotAFolder,    // a link (never followed) or anything else that is not a folder
    OtherOwner,    // a folder of another user
    OpenToOthers,  // this user's folder, but its group or all users may write in it
};

// Makes the folder, one level, with mode 0700 when nothing is there, then judges
// what stands there without following a link.
OwnFolder MakeOwnFolder(const std::string& path);

// This user's folder in the temporary folder (TempDirectory): stem, "-" and the
// user's id, so that each user has one of their own.
std::string UserTempFolder(const std::string& stem);

}  // namespace platform
