// A switch that shows its children named "on" and "off" in turn, and the group in which only one is on.
#pragma once

#include "platform/ui/Control.h"

class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    Event<> onSelect;  // after onValueChanged(true)

    bool isOn() const { return _isOn; }
    // Raises the events only on a real change.
    void SetIsOn(bool on);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override { ShowValue(); }
    void OnUse(const PointerEvent&) override;

private:
    void ShowValue();

    bool _isOn = false;
};

// Of the toggles below it, at most one is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  // whether a click on the one that is on switches it off

    void Describe(Schema& schema) const override;
};
