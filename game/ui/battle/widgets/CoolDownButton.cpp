/*
 * Switches a button between its icon and its cooled-down look as the number of turns changes, and
 * combines that state with any obstacle to decide on glow and shade.
 */
#include "game/ui/battle/widgets/CoolDownButton.h"

#include "game/core/UIFrameAnim.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using SkillRules::Obstacle;

namespace {

constexpr Color kHeldBackShade{0.5f, 0.48f, 0.56f, 1};

}  // namespace

void CoolDownButton::OnCreate() {
    turnToNormal->onFinished.Subscribe(this, [this] { turnToNormal->SetActive(false); });
}

bool CoolDownButton::ShowCoolDown(int turns, bool isInit) {
    textCoolDown->SetActive(turns > 0);
    textCoolDown->SetText(turns);
    // Only a change of state gets past here. Turns of 3, 2, 0 on a warm button give true, false,
    // true: the first starts the cool-down, the second only updates the number, the last ends it.
    if (isCold ? turns != 0 : turns <= 0) return false;

    isCold = !isCold;
    icon->SetActive(!isCold);
    turnToCold->SetActive(isCold);
    // Shown without playing, the way back would stand over the icon; playing shows it.
    turnToNormal->SetActive(false);
    if (!isInit) (isCold ? turnToCold : turnToNormal)->Play();
    return true;
}

void CoolDownButton::ShowObstacle(Obstacle obstacle) {
    // Stored first, because isReady() reads it on the next line.
    _obstacle = obstacle;
    readyGlow->SetActive(isReady());
    icon->SetShade(obstacle == Obstacle::None ? Color::white : kHeldBackShade);
}

void CoolDownButton::Describe(Schema& schema) const {
    BIND_FIELDS(icon, turnToCold, turnToNormal, textCoolDown, readyGlow);
    BIND_VALUES(isEnemy);
    BIND_ACTIONS(OnClick);
}
