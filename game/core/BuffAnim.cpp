/*
 * Play fills in the icon and the name while their node is hidden, and starts the splash.
 * RaiseLabel then waits 0.5 seconds, swaps the splash for the label and lifts it to the target's
 * height over 1 second. Both the label and this node are hidden at the end.
 */
#include "game/core/BuffAnim.h"

#include "game/core/AnimationPlayer.h"
#include "game/tables/TokenTexts.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kSplashTime = 0.5f, kRiseTime = 1;

}  // namespace

void BuffAnim::Play(const TokenConfigItem& token, const std::string& anim) {
    SetActive(true);
    gameObj->SetActive(false);
    icon->SetSprite(token.picture);
    icon->SetNativeSize();
    buffName->SetText(Format("<color=#{0}>[{1}]</color>", TokenColor(token), token.name));
    animPlayer->SetEnabled(true);
    animPlayer->Play(anim);
    // The start height is taken once, before the first rise moves the node. Read again after a
    // rise, it would be the target's height.
    if (!startPosY) {
        startPosY = gameObj->worldPosition().y;
        Log::Info("重新赋值Y坐标");
    }
    StartRoutine(RaiseLabel());
}

Routine BuffAnim::RaiseLabel() {
    co_await Seconds(kSplashTime);
    animPlayer->SetEnabled(false);
    gameObj->SetActive(true);
    const float x = gameObj->worldPosition().x;
    Tween::Kill(*gameObj);  // the rise of an earlier token would otherwise pull the label back and forth with this one
    gameObj->SetWorldPosition({x, *startPosY});
    Tween::MoveWorld(*gameObj, {x, target->worldPosition().y}, kRiseTime);
    co_await Seconds(kRiseTime);
    gameObj->SetActive(false);
    SetActive(false);
}

void BuffAnim::Describe(Schema& schema) const { BIND_FIELDS(animPlayer, target, icon, buffName, gameObj); }
