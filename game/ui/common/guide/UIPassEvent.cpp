/*
 * Relays pointer events that land on this node to the nodes HitsBeneath finds at the event's
 * position. Clicks and presses search afresh, while an enter stores its hits in _entered for the
 * exit to use.
 */
#include "game/ui/common/guide/UIPassEvent.h"

#include "game/ui/common/guide/Beneath.h"
#include "platform/base/Log.h"
#include "platform/scene/Pointer.h"

namespace {

void SendToAll(const std::vector<Handle<Node>>& nodes, PointerEvent::Kind kind, const PointerEvent& event) {
    // Each handle is tested just before its send, since an earlier receiver may have destroyed a
    // later node.
    for (const Handle<Node>& node : nodes)
        if (node) Pointer::Send(*node, kind, event);
}

}  // namespace

void UIPassEvent::OnPointerClick(const PointerEvent& event) {
    SendToAll(HitsBeneath(node(), event.position), PointerEvent::Click, event);
}

void UIPassEvent::OnPointerDown(const PointerEvent& event) {
    Log::Info("UIPassEvent::OnPointerDown");
    SendToAll(HitsBeneath(node(), event.position), PointerEvent::Down, event);
}

void UIPassEvent::OnPointerEnter(const PointerEvent& event) {
    Log::Info("UIPassEvent::OnPointerEnter");
    _entered = HitsBeneath(node(), event.position);
    SendToAll(_entered, PointerEvent::Enter, event);
}

void UIPassEvent::OnPointerExit(const PointerEvent& event) {
    Log::Info("UIPassEvent::OnPointerExit");
    // The exchange empties _entered before the first send, so a second exit with no enter between
    // them reaches nobody.
    SendToAll(std::exchange(_entered, {}), PointerEvent::Exit, event);
}
