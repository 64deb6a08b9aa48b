/*
 * A click passes audioName to the AudioManager, unless the name is kSilent or Find gives no
 * manager.
 */
#include "game/core/AudioButton.h"

#include "game/core/AudioManager.h"
#include "platform/template/Schema.h"

void AudioButton::OnPointerClick(const PointerEvent&) {
    if (audioName == kSilent) return;
    if (const auto& audio = AudioManager::Find()) audio->Play(audioName);
}

void AudioButton::Describe(Schema& schema) const { BIND_VALUES(audioName); }
