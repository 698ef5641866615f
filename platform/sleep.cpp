// Sleeping, with a replaceable handler so that tests pass through timed steps at once.

#include "platform/files.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {
namespace {

std::function<void(int)>& SleepHandler() {
    static std::function<void(int)> handler;
    return handler;
}

}  // namespace

void Sleep(int milliseconds) {
    if (SleepHandler()) {
        SleepHandler()(milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

void SetSleepHandler(std::function<void(int)> handler) { SleepHandler() = std::move(handler); }

}  // namespace platform
