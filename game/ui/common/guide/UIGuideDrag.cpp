/*
 * Relays a drag on the tutorial's layer to the nodes beneath it, and has the battle screen lock
 * the hand to one card, whose callback moves the step on. The nodes that accept the start of the
 * drag are remembered and get the rest of it.
 */
#include "game/ui/common/guide/UIGuideDrag.h"

#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/common/guide/Beneath.h"
#include "game/ui/common/guide/UIGuideStep.h"
#include "platform/scene/Pointer.h"
#include "platform/template/Schema.h"

namespace {

constexpr int kNoCardLocked = -1;

}  // namespace

void UIGuideDrag::OnStart() {
    _step = node().GetInParents<UIGuideStep>();
    const auto screen = PanelManager::inst().GetPanel<PanelBattle>();
    if (!screen) return;
    // The callback holds a handle, not a bare pointer, as the step may be gone when it runs.
    screen->LockGuideCard(index, [step = _step] {
        if (step) step->Next();
    });
}

// A skipped step must not keep the hand.
void UIGuideDrag::OnDestroy() {
    if (const auto screen = PanelManager::inst().GetPanel<PanelBattle>()) screen->LockGuideCard(kNoCardLocked, {});
}

void UIGuideDrag::OnBeginDrag(const PointerEvent& event) {
    // Tests where the press began, since the pointer has moved by the time a drag is recognised.
    if (UIGuideStep::IsMask(Pointer::Hit(event.pressPosition))) return;
    for (const Handle<Node>& hit : HitsBeneath(node(), event.pressPosition))
        if (hit && Pointer::Send(*hit, PointerEvent::BeginDrag, event)) _dragged.push_back(hit);
    if (gesture) gesture->SetActive(_dragged.empty());
}

void UIGuideDrag::OnDrag(const PointerEvent& event) {
    for (const Handle<Node>& dragged : _dragged)
        if (dragged) Pointer::Send(*dragged, PointerEvent::Drag, event);
}

void UIGuideDrag::OnEndDrag(const PointerEvent& event) {
    if (gesture) gesture->SetActive(true);
    // Empties the list before sending, so the next drag starts with none.
    for (const Handle<Node>& dragged : std::exchange(_dragged, {}))
        if (dragged) Pointer::Send(*dragged, PointerEvent::EndDrag, event);
}

void UIGuideDrag::Describe(Schema& schema) const {
    BIND_VALUES(index);
    BIND_OPTIONAL_FIELDS(gesture);
}
