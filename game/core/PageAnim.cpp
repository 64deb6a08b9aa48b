/*
 * Shows the node, plays one animator state on it, and a quarter of a second later switches both
 * off and raises playout.
 */
#include "game/core/PageAnim.h"

#include "platform/template/Schema.h"
#include "platform/ui/Animator.h"

namespace {

constexpr float kTurnTime = 0.25f;

}  // namespace

void PageAnim::OnCreate() {
    if (!anim) anim = node().Get<Animator>();
}

void PageAnim::Play() {
    SetActive(true);
    anim->SetEnabled(true);
    anim->Play(aniName);
    After(kTurnTime, [this] { Finish(); });
}

void PageAnim::Finish() {
    anim->SetEnabled(false);
    SetActive(false);
    // Raised last, so that hiding the node can't undo a Play called by a listener.
    playout.Raise();
}

void PageAnim::Describe(Schema& schema) const {
    BIND_OPTIONAL_FIELDS(anim);
    BIND_VALUES(aniName);
    BIND_SIGNALS(playout);
}
