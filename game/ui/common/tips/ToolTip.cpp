#include "game/ui/common/tips/ToolTip.h"

#include "platform/storage/Application.h"
#include "platform/template/Schema.h"

void ToolTip::Trigger(bool trigger) {
    if (Application::isMobile()) return;
    _shown = trigger;
    toolTipEvent.Raise(trigger);
}

void ToolTip::Dismiss() {
    if (_shown) Trigger(false);
}

void ToolTip::Describe(Schema& schema) const { BIND_SIGNALS(toolTipEvent); }
