#include "game/ui/common/guide/UIGuideTrigger.h"

#include "game/ui/common/guide/Beneath.h"
#include "game/ui/common/guide/UIGuideStep.h"
#include "platform/scene/Pointer.h"

void UIGuideTrigger::OnPointerClick(const PointerEvent& event) {
    if (UIGuideStep::IsMask(event.hit.get())) return;
    // Looked for first: the end of the step may put something else under the pointer.
    const auto hits = HitsBeneath(node(), event.position);
    onClick.Raise();
    for (const Handle<Node>& hit : hits)
        if (hit && Pointer::Send(*hit, PointerEvent::Click, event)) return;
    for (const Handle<Node>& hit : hits)
        if (hit && Pointer::Send(*hit->parent(), PointerEvent::Click, event)) return;
}
