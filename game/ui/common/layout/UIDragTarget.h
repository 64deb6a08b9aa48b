// Lets the pointer drag its node about.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class UIDragTarget : public Component, public PointerHandler {
public:
    bool boundScreen = true;  // the point by which it is held stays on the screen

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Schema& schema) const override;

private:
    Vec2 _offset{0};
};
