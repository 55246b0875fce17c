#include "server/stop_signal.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

StopSignal::StopSignal() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StopSignal::~StopSignal() {
    if (descriptor_ >= 0) close(descriptor_);
}

void StopSignal::Raise() {
    if (raised_.load()) return;
    at_.store(Clock::now().time_since_epoch().count());
    raised_.store(true);
    const std::uint64_t one = 1;
    // A full counter is readable too; nothing to do about a failure here.
    [[maybe_unused]] const ssize_t written = write(descriptor_, &one, sizeof one);
}
