/*
 * Passes changes of drawing order on to the scene and fits a canvas directly below the root to the
 * window. Canvases deeper in the tree keep their own rectangle, as FitToScreen returns early for
 * them.
 */
#include "platform/scene/Canvas.h"

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/template/Schema.h"

void Canvas::SetSortingOrder(int order) {
    if (std::exchange(_sortingOrder, order) != order) Scene::inst().RedrawAll();
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(_overrideSorting, overrides) != overrides) Scene::inst().RedrawAll();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = match;
    FitToScreen();
}

void Canvas::Describe(Schema& schema) const {
    schema.Value("sortingOrder", &Canvas::SetSortingOrder);
    schema.Value("overrideSorting", &Canvas::SetOverrideSorting);
    schema.Value("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight);
}

void Canvas::OnCreate() {
    node()._canvas = this;
    Scene::inst().AddCanvas(*this);
    FitToScreen();
}

void Canvas::OnDestroy() { Scene::inst().RemoveCanvas(*this); }

void Canvas::FitToScreen() {
    const Node& root = Scene::inst().root();
    if (node().parent() != &root) return;
    const Vec2 room = root.size() / Scene::kReferenceSize;
    // A weighted geometric mean: with room (4, 1) and a match of 0.5 the scale is 2. The size is
    // then divided by it, so the scaled canvas still covers the root exactly.
    const float scale = _match < 0 ? 1 : std::pow(room.x, 1 - _match) * std::pow(room.y, _match);
    node().SetAnchor(Vec2(0.5f));
    node().SetScale(scale);
    node().SetSize(root.size() / scale);
}
