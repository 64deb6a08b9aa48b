// Plays one-shot effects over its node, several at once, and reuses those that have finished.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/UIFrameAnim.h"

class EffectPlayer : public Component {
public:
    // `effectName` is a template's path; the empty one plays nothing.
    void Play(const std::string& effectName);

private:
    Handle<UIFrameAnim> MakeEffect(const std::string& effectName);

    std::map<std::string, std::vector<Handle<UIFrameAnim>>> _effectDict;
};
