// The base of what the player clicks: it answers to hover and press, and can be switched off.
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"

class Control : public Component, public PointerHandler {
public:
    // One that is not interactable looks the same, and takes clicks without acting on them.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // An unusable control is grey and not interactable.
    void SetUsable(bool usable);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Schema& schema) const override;

protected:
    virtual void OnUse(const PointerEvent& event) = 0;
    void OnDisable() override;

    bool feedback = true;

private:
    void ShowState();

    bool _interactable = true, _hovered = false, _pressed = false;
};
