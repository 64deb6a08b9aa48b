// The hole in a step's mask: it tells the step of a click, and passes the click on to the control beneath.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class UIGuideTrigger : public Component, public PointerHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerEnter(const PointerEvent&) override {}
};
