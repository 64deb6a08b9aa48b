/*
 * Keeps a value within its range and mirrors it in the fill and the knob, either of which may be
 * absent. Pointer input and SetRange both go through SetValue.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

void Slider::OnCreate() {
    feedback = false;
    ShowValue();
}

void Slider::SetValue(float value) {
    // The bounds win over rounding: with whole numbers and a maximum of 2.5, 2.5 rounds to 3 and
    // is capped to 2.5. NaN fails the comparison and becomes minValue.
    value = value > minValue ? std::min(wholeNumbers ? std::round(value) : value, maxValue) : minValue;
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    SetValue(_value);
    // Needed even if the value stays, because its share of the new range differs.
    ShowValue();
}

void Slider::OnUse(const PointerEvent& event) {
    SetValue(
        Lerp(minValue, maxValue, Share(node().ScreenToLocal(event.position).x - node().rect().min.x, node().width())));
}

void Slider::ShowValue() {
    const float share = Share(_value - minValue, maxValue - minValue);
    if (const Node* fill = node().FindDeep("fill"))
        if (auto* image = fill->Get<Image>()) image->SetFillAmount(share);
    if (Node* knob = node().FindDeep("knob")) knob->SetAnchor({share, 0.5f});
}

void Slider::Describe(Schema& schema) const {
    Control::Describe(schema);
    schema.Value("value", &Slider::_value);
    BIND_VALUES(minValue, maxValue, wholeNumbers);
    BIND_SIGNALS(onValueChanged);
}
