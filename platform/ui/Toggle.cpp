/*
 * Switches a toggle and keeps at most one on in its group when one is switched on.
 */
#include "platform/ui/Toggle.h"

#include "platform/template/Schema.h"

void Toggle::SetIsOn(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    ShowValue();
    // The others go off first, so their events come before this one's. Toggles that belong to
    // another group nested inside are left alone.
    if (const auto* group = node().GetInParents<ToggleGroup>(); group && on)
        for (Toggle* other : group->node().GetAllInChildren<Toggle>())
            if (other != this && other->node().GetInParents<ToggleGroup>() == group) other->SetIsOn(false);
    onValueChanged.Raise(on);
    if (on) onSelect.Raise();
}

void Toggle::OnUse(const PointerEvent&) {
    const auto* group = node().GetInParents<ToggleGroup>();
    // In a group without allowSwitchOff, using the toggle that is on does nothing.
    if (!_isOn || !group || group->allowSwitchOff) SetIsOn(!_isOn);
}

void Toggle::ShowValue() {
    if (Node* on = node().FindDeep("on")) on->SetActive(_isOn);
    if (Node* off = node().FindDeep("off")) off->SetActive(!_isOn);
}

void Toggle::Describe(Schema& schema) const {
    Control::Describe(schema);
    schema.Value("isOn", &Toggle::_isOn);
    BIND_SIGNALS(onValueChanged, onSelect);
}

void ToggleGroup::Describe(Schema& schema) const { BIND_VALUES(allowSwitchOff); }
