// Asks for a tip while the mouse is over its node; silent on phones.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class ToolTip : public Component, public PointerHandler {
public:
    Event<bool> toolTipEvent;  // true to show, false to hide

    bool shown() const { return _shown; }
    void Trigger(bool trigger);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void Describe(Schema& schema) const override;

protected:
    void OnEnable() override;
    // A control hidden or destroyed under the mouse hears no exit, and would leave its tip open.
    void OnDisable() override { Dismiss(); }
    void OnDestroy() override { Dismiss(); }

private:
    void Dismiss();

    bool _shown = false;
    bool _hovered = false;
};
