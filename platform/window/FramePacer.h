// Caps the frame rate by sleeping, and measures the frames.
#pragma once

#include <chrono>

class FramePacer {
public:
    // A longer frame (a stall, a suspended process) is reported as this, so that animations do not jump to their end.
    static constexpr float kLongestFrame = 1.f / 3;

    // Sleeps until the next frame is due and returns the seconds since the previous one. A rate of 0 is no cap.
    float Wait(int framesPerSecond);
    // The seconds that the last Wait left out of a longer frame.
    float stall() const { return _stall; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _previous = Clock::now();
    Clock::time_point _due = _previous;
    float _stall = 0;
};
