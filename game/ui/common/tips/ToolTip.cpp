#include "game/ui/common/tips/ToolTip.h"

#include "platform/storage/Application.h"
#include "platform/template/Schema.h"

void ToolTip::Trigger(bool trigger) {
    if (Application::isMobile()) return;
    _shown = trigger;
    toolTipEvent.Raise(trigger);
}

void ToolTip::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    Trigger(true);
}

void ToolTip::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    Dismiss();
}

// A list may hide and show an item within one frame, which the resting pointer never notices.
void ToolTip::OnEnable() {
    if (_hovered) Trigger(true);
}

void ToolTip::Dismiss() {
    if (_shown) Trigger(false);
}

void ToolTip::Describe(Schema& schema) const { BIND_SIGNALS(toolTipEvent); }
