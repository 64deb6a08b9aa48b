// Frame time. It is handed in from outside through Scene::Step, so tests can step it.
#pragma once

#include <cstdint>

class Time {
public:
    // Seconds that the current frame covers.
    static float deltaTime() { return _deltaTime; }
    // Seconds since the process began, as of the current frame.
    static double now() { return _now; }
    static uint64_t frame() { return _frame; }

    // The cap that the main loop keeps to.
    static inline int targetFrameRate = 30;

    static void Advance(float seconds) {
        _deltaTime = seconds;
        _now += seconds;
        ++_frame;
    }

private:
    static inline float _deltaTime = 0;
    static inline double _now = 0;
    static inline uint64_t _frame = 0;
};
