#include "game/core/AudioButton.h"

#include "game/core/AudioManager.h"
#include "platform/template/Schema.h"
#include "platform/ui/Control.h"

void AudioButton::OnPointerClick(const PointerEvent&) {
    const auto* control = node().Get<Control>();
    if (audioName == "none" || (control && !control->interactable())) return;
    if (const auto& audio = AudioManager::Find()) audio->Play(audioName);
}

void AudioButton::Describe(Schema& schema) const { BIND_VALUES(audioName); }
