/*
 * Ignores SIGXFSZ in this process and prepares spawn attributes that reset it to its default in
 * started programs.
 */
#include "platform/file_size_signal.h"

#include <csignal>

namespace platform {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

FileSizeSignalByDefault::FileSizeSignalByDefault() {
    posix_spawnattr_init(&attributes_);
    sigset_t byDefault;
    sigemptyset(&byDefault);
    sigaddset(&byDefault, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes_, &byDefault);
    // Without this flag the default set above is not applied at spawn.
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
}

FileSizeSignalByDefault::~FileSizeSignalByDefault() { posix_spawnattr_destroy(&attributes_); }

}  // namespace platform
