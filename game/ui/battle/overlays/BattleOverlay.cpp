/*
 * Shares the end-of-battle steps between result panels: Announce slides the root in with a sound,
 * FadeAway removes it after a delay, and Finish closes it and runs the optional callback. The
 * battle result is read from the opening parameters each time.
 */
#include "game/ui/battle/overlays/BattleOverlay.h"

#include "game/core/AudioManager.h"
#include "game/models/ModelBattle.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kRestingHeight = 100, kSlideSeconds = 1.5f;
constexpr float kStaySeconds = 3, kFadeSeconds = 1.5f;

}  // namespace

void BattleOverlay::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Assigned on each opening, so a callback from an earlier one cannot linger.
    _callback = param.size() == 2 ? param.GetOr<std::function<void()>>(1) : nullptr;
}

// Parameter 0 must hold the battle result; parameter 1 is the callback.
const battle::BattleResult& BattleOverlay::result() const { return param.Get<battle::BattleResult>(0); }

void BattleOverlay::Announce() {
    mask->SetActive(!result().iswin());
    Tween::Move(*root, {root->anchoredPosition().x, kRestingHeight}, kSlideSeconds);
    AudioManager::inst().Play(result().iswin() ? "BattleWin" : "BattleLost");
}

void BattleOverlay::FadeAway() {
    // The fade ends 4.5 seconds after the call: 3 of waiting and 1.5 of fading.
    Tween::Fade(*root, 0, kFadeSeconds).SetDelay(kStaySeconds).OnComplete(this, [this] { Finish(); });
}

void BattleOverlay::Finish() {
    // Moved into a local before closing, so the call does not depend on the member, which a
    // reopening from inside the callback may set again.
    const auto callback = std::move(_callback);
    OnClose();
    if (callback) callback();
}

void BattleOverlay::ShowScore(Label& textScore) const {
    const auto type = ModelBattle::EBattleType(result().type());
    textScore.SetText(result().score());
    // The number's parent holds its caption too.
    textScore.node().parent()->SetActive(type == ModelBattle::EBattleType::Adventure && result().iswin());
}

void BattleOverlay::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(mask, root);
    BIND_ACTIONS(Finish);
}
