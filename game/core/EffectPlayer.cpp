/*
 * Keeps a list of effects for each template path. A request replays the first one that is not
 * playing, and makes another when all are busy.
 */
#include "game/core/EffectPlayer.h"

#include "framework/resources/ResourceManager.h"

void EffectPlayer::Play(const std::string& effectName) {
    if (effectName.empty()) return;
    auto& effects = _effectDict[effectName];
    const auto idle = std::ranges::find_if(effects, [](const auto& effect) { return effect && !effect->isPlaying; });
    if (idle != effects.end()) return (*idle)->Play();
    // Only an effect that was made is stored, so after a failure the next call tries again.
    if (const Handle<UIFrameAnim> effect = MakeEffect(effectName)) effects.emplace_back(effect)->Play();
}

Handle<UIFrameAnim> EffectPlayer::MakeEffect(const std::string& effectName) {
    const auto effect = ResourceManager::inst().InstantiateGameObject<UIFrameAnim>(effectName, &node());
    if (!effect) return {};
    effect->loop = false;
    effect->playOnAwake = false;
    effect->autoDisable = true;
    return effect;
}
