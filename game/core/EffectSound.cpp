/*
 * Playing from OnEnable makes an effect that is switched off and on again sound each time.
 */
#include "game/core/EffectSound.h"

#include "game/core/AudioManager.h"
#include "platform/template/Schema.h"

void EffectSound::OnEnable() { AudioManager::inst().Play(audioName); }

void EffectSound::Describe(Schema& schema) const { BIND_VALUES(audioName); }
