/*
 * Keeps a dragged node under the pointer by the point where it was pressed, storing that grip in
 * the parent's space at the start and subtracting it on later moves.
 */
#include "game/ui/common/layout/UIDragTarget.h"

#include <glm/common.hpp>

#include "platform/scene/Scene.h"
#include "platform/template/Schema.h"

void UIDragTarget::OnBeginDrag(const PointerEvent& event) {
    // A press at (50, 40) on a node at (30, 30) stores (20, 10); a pointer then at (60, 40) puts
    // the node at (40, 30).
    _offset = node().parent()->ScreenToLocal(event.pressPosition) - node().localPosition();
}

void UIDragTarget::OnDrag(const PointerEvent& event) {
    const Vec2 point = boundScreen ? glm::clamp(event.position, Vec2(0), Scene::inst().screenSize()) : event.position;
    node().SetLocalPosition(node().parent()->ScreenToLocal(point) - _offset);
}

void UIDragTarget::Describe(Schema& schema) const { BIND_VALUES(boundScreen); }
