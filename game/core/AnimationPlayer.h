// Hosts one frame animation, made from a template, as the only child of its node.
#pragma once

#include <string>

#include "game/core/UIFrameAnim.h"
#include "platform/graphics/Material.h"

// The animation fills a node that has a size; on a node without one it keeps its own.
class AnimationPlayer : public Component {
public:
    Handle<UIFrameAnim> anim;

    // `animName` is a template's path; the empty one only clears the player.
    void Play(const std::string& animName);
    void Stop();
    bool isPlaying() const { return anim && anim->isPlaying; }

    // These apply to the animation that is showing, not to later ones.
    void SetNativeSize();
    void SetMaterial(MaterialPtr material);
    void SetColor(Color color);

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    std::string animation;  // played from the start, for a template that always shows the same one
};
