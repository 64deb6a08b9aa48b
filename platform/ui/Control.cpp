/*
 * Turns pointer events into the look of a control and into calls of OnUse. The handlers and
 * setters record their flag and then call ShowState, which works out the look from all the flags
 * together. A click gets through to OnUse only while the control is interactable.
 */
#include "platform/ui/Control.h"

#include "platform/scene/Graphic.h"
#include "platform/template/Schema.h"

namespace {

constexpr float kHoverSwell = 6, kPressSwell = -3;
constexpr Color kPressShade{0.78f, 0.78f, 0.78f};

}  // namespace

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

void Control::SetUsable(bool usable) {
    SetInteractable(usable);
    node().SetGrey(!usable);
}

void Control::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    ShowState();
}

void Control::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    ShowState();
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    ShowState();
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (_interactable) OnUse(event);
}

void Control::OnDisable() {
    // Otherwise a control disabled in mid-press could still look pressed once it is enabled again.
    _pressed = false;
    ShowState();
}

void Control::ShowState() {
    if (!feedback) return;
    // Leaving a pressed control drops the pressed look while `_pressed` stays set, so coming back
    // before the release shows it again.
    const bool lit = _hovered && _interactable && enabled();
    node().SetSwell(!lit ? 0 : _pressed ? kPressSwell : kHoverSwell);
    if (auto* graphic = node().Get<Graphic>()) graphic->SetShade(lit && _pressed ? kPressShade : Color::white);
}

void Control::Describe(Schema& schema) const {
    schema.Value("interactable", &Control::_interactable);
    BIND_VALUES(feedback);
}
