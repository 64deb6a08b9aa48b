/*
 * Draws the scene into a picture file and checks its labels for text that reads badly. Neither
 * function steps the scene, so the caller must first bring it to the state that is wanted.
 */
#include "tests/support/Screenshot.h"

#include "platform/base/Format.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Application.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/window/Window.h"

std::filesystem::path ScreensFolder() { return Application::ProgramFolder().parent_path() / "screens"; }

void SaveScreenshot(const std::filesystem::path& file) {
    Scene& scene = Scene::inst();
    // Made before the renderer and so destroyed after it.
    const Window window({.size = scene.screenSize(), .hidden = true});
    Renderer renderer;
    scene.Paint();
    renderer.Draw(scene.drawList(), scene.screenSize());
    renderer.SavePng(file);
}

std::vector<std::string> TextFaults(const Node& root) {
    // One unit of slack on each side, so that rounding at the edge is not reported.
    const Rect screen{Vec2(-1), Scene::inst().screenSize() + 1.f};
    std::vector<std::string> faults;
    for (Label* label : root.GetAllInChildren<Label>()) {
        const Node& node = label->node();
        if (!label->activeAndEnabled() || label->text().empty()) continue;
        const auto report = [&](std::string_view fault) {
            faults.push_back(Format("{0} {1}: \"{2}\"", node.path(), fault, label->text()));
        };
        const Rect place = node.toScreen()(label->textRect());
        // Text in a scroll view or an input field may run past the edge and be moved into view.
        const bool slides = node.GetInParents<ScrollView>() || node.GetInParents<InputField>();
        if (label->overflows()) report("overflows its box");
        if (label->layout().missingGlyphs() > 0) report("lacks a glyph");
        // Only text that is partly outside counts. On a screen 1000 wide, text from 980 to 1010 is
        // reported, while text from 1100 to 1200 is passed over.
        if (!slides && screen.Overlaps(place) && screen.Intersection(place) != place) report("leaves the screen");
    }
    return faults;
}
