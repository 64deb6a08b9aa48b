// Any text may be a template: it is made, laid out, clicked and painted, or refused with an exception.
#include "framework/core/Const.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/Register.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/template/Template.h"

// Runs once before the first input. Components must be registered before a template can name them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    RegisterFrameworkComponents();
    ResourceManager::inst().Init(std::make_shared<ResourceLoader>(Const::ASSET_BUNDLE_ROOT_PATH()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& scene = Scene::inst();
    // Only making may throw. Input, stepping and painting are outside the guard, so an exception
    // there ends the run as a failure.
    Guarded("making", [&] { Template::Parse({reinterpret_cast<const char*>(data), size}, "fuzz")->Instantiate(); });
    const Vec2 middle = scene.screenSize() * 0.5f;
    for (const InputEvent& event :
         std::initializer_list<InputEvent>{Input::PointerDown{middle}, Input::PointerUp{middle}, Input::Text{"a"}}) {
        scene.HandleInput(event);
        scene.Step(0.1f);
        scene.Paint();
    }
    // The scene is shared by all inputs, so leftovers would make a result depend on earlier ones.
    scene.Clear();
    return 0;
}
