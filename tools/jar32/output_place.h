#pragma once
// Where extraction really writes. A folder on the way may be a link, made before
// the run or stored in the output folder by someone else: the real place of every
// folder on the way, and of the file itself, is found by following each link as the
// system does when the file is opened.
#include <string>

namespace jar {

// True when `name` ("/"-separated, relative) below `folder` (empty: the current
// folder) stays inside the folder's real place at every step: each folder on the
// way and the file, with every link followed. False also for links that go round
// in a circle or cannot be read.
bool StaysInsideFolder(const std::string& folder, const std::string& name);

}  // namespace jar
