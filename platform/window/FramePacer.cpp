#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::Wait(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counted from when the last frame was due, so that oversleeping does not lower the rate; but a late frame
        // earns no hurried ones after it.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const auto now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(_previous, now);
    _stall = std::max(0.f, elapsed.count() - kLongestFrame);
    return std::min(elapsed.count(), kLongestFrame);
}
