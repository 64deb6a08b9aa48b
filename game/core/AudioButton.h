// Plays a sound when the control on its node is clicked.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class AudioButton : public Component, public PointerHandler {
public:
    std::string audioName = "cancel";  // "none" for a silent control

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Schema& schema) const override;
};
