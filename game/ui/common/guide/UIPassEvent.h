// A transparent layer that passes clicks, presses and hovering on to every control beneath it.
#pragma once

#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/PointerHandler.h"

class UIPassEvent : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    // They hear of the exit, although the pointer is elsewhere by then.
    std::vector<Handle<Node>> _entered;
};
