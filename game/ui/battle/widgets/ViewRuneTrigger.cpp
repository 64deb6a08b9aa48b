/*
 * Shows a rune's picture with a frame animation and a sound, then fades it out. Play activates the
 * node, the animation's onFinished leads to Close, and the end of the fade deactivates the node,
 * which lets Play accept the next rune.
 */
#include "game/ui/battle/widgets/ViewRuneTrigger.h"

#include "game/core/AudioManager.h"
#include "game/core/UIFrameAnim.h"
#include "game/tables/RuneConfig.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ViewRuneTrigger::OnCreate() { anim->onFinished.Subscribe(this, &ViewRuneTrigger::Close); }

void ViewRuneTrigger::Play(int runeId) {
    const auto rune = RuneConfig::GetItem(runeId);
    if (node().activeSelf() || !rune) return;
    SetActive(true);
    icon->SetSprite(rune->picture);
    // The last fade left the picture at alpha 0, so without this a second splash would be
    // invisible.
    icon->SetColor(Color::white);
    icon->SetNativeSize();
    anim->Play();
    AudioManager::inst().Play("skill");
}

void ViewRuneTrigger::Close() {
    Tween::Tint(*icon, Color::white.WithAlpha(0), kFadeSeconds).OnComplete(this, [this] { SetActive(false); });
}

void ViewRuneTrigger::Describe(Schema& schema) const { BIND_FIELDS(icon, anim); }
