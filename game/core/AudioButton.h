// Plays a sound when the control on its node is clicked.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class AudioButton : public Component, public PointerHandler {
public:
    // For a control whose template has a sound switch but whose own code plays the sound it needs.
    static constexpr const char* kSilent = "none";

    std::string audioName = "cancel";

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Schema& schema) const override;
};
