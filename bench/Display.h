// A hidden window to which the benchmarks draw the scene, and the stopwatch that times their frames.
#pragma once

#include <GLES2/gl2.h>

#include <chrono>

#include "platform/graphics/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

class Display {
public:
    Display() { Scene::inst().SetScreenSize(Scene::kReferenceSize); }

    // A frame up to its draw list; false when there is nothing new to draw.
    static bool Prepare(float seconds) {
        Scene::inst().Step(seconds);
        return Scene::inst().Paint();
    }
    // Returns once the driver has finished.
    void Draw() {
        _renderer.Draw(Scene::inst().drawList(), Scene::kReferenceSize);
        glFinish();
    }
    int drawCalls() const { return _renderer.drawCalls(); }

private:
    const Window _window{{.size = Scene::kReferenceSize, .hidden = true}};
    Renderer _renderer;
};

// How long `work` takes, in that fraction of a second: Timed<std::milli>([] { ... }).
template <class Unit, class Work>
double Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, Unit>(std::chrono::steady_clock::now() - start).count();
}
