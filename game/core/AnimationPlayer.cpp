/*
 * Shows one template-made animation at a time under the node. Play clears the children before it
 * loads, so an empty name or a failed load still removes the old animation. The image setters look
 * the Image up at each call and do nothing when there is none.
 */
#include "game/core/AnimationPlayer.h"

#include "framework/resources/ResourceManager.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

void AnimationPlayer::OnCreate() {
    if (!animation.empty()) Play(animation);
}

void AnimationPlayer::Play(const std::string& animName) {
    Stop();
    if (animName.empty()) return;
    anim = ResourceManager::inst().InstantiateGameObject<UIFrameAnim>(animName, &node());
    // Stretching counts as having a size, even where size() reads zero.
    const bool hasSize = node().size() != Vec2(0) || node().stretches(kHorizontal);
    if (!anim || !hasSize) return;
    anim->node().SetAnchors({0, 0}, {1, 1});
    anim->node().SetSizeDelta({0, 0});
}

void AnimationPlayer::Stop() { node().DestroyChildren(); }

void AnimationPlayer::SetNativeSize() {
    if (Image* image = node().GetInChildren<Image>()) image->SetNativeSize();
}

void AnimationPlayer::SetMaterial(MaterialPtr material) {
    if (Image* image = node().GetInChildren<Image>()) image->SetMaterial(std::move(material));
}

void AnimationPlayer::SetColor(Color color) {
    if (Image* image = node().GetInChildren<Image>()) image->SetColor(color);
}

void AnimationPlayer::Describe(Schema& schema) const { BIND_VALUES(animation); }
