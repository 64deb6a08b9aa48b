// A value between two bounds, shown by the image named "fill" and the node named "knob". Not interactable, it is a
// progress bar.
#pragma once

#include "platform/ui/Control.h"

class Slider : public Control {
public:
    Event<float> onValueChanged;

    float value() const { return _value; }
    // Clamped; raises the event only on a real change.
    void SetValue(float value);
    void SetRange(float minValue, float maxValue);

    void OnPointerDown(const PointerEvent& event) override { OnBeginDrag(event); }
    void OnPointerClick(const PointerEvent& event) override { OnBeginDrag(event); }
    void OnBeginDrag(const PointerEvent& event) override { interactable() ? OnUse(event) : event.Pass(); }
    void OnDrag(const PointerEvent& event) override { OnUse(event); }
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnUse(const PointerEvent& event) override;

private:
    void ShowValue();

    float _value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
};
