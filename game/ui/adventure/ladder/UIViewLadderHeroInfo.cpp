/*
 * Fills an opponent's card from a robot's table row or from the player's own record, then keeps
 * its cool-down current. Init stores the opponent, RefreshTime turns the cool-down into a timer
 * and a selectable state, and a click on the challenge button goes back to the owner through the
 * callback, with the index given to Init.
 */
#include "game/ui/adventure/ladder/UIViewLadderHeroInfo.h"

#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/tables/PvprobotConfig.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void UIViewLadderHeroInfo::OnCreate() {
    selectorItem = node().Get<UISelectorItem>();
    btnChallenge->onClick.Subscribe(this, &UIViewLadderHeroInfo::OnChallengeClick);
}

void UIViewLadderHeroInfo::Init(const ladder::LadderPlayer& player, int index,
                                std::function<void(int index)> callback) {
    _player = player;
    _index = index;
    _callback = std::move(callback);
    if (player.isrobot()) {
        ShowRobot(player.robotid());
    } else {
        ShowHero(RecordIf(player.has_heroinfo(), player.heroinfo()));
        textName->SetPlainText(player.name());
    }
    textRank->SetText(player.rank());
    selectorItem->SetSelectState(false);
    RefreshTime();
}

void UIViewLadderHeroInfo::ShowRobot(int robotId) {
    const auto robot = PvprobotConfig::GetItem(robotId);
    textName->SetText(robot ? robot->name : "");
    // A robot id without a table row gives an empty name and a blank sheet; the row must not be
    // read below.
    if (!robot) return ShowBlank();
    ShowFighter(robot->heroid, robot->hp, robot->mp, robot->drawncard);
}

void UIViewLadderHeroInfo::RefreshTime() {
    // An update can come before Init has stored an opponent.
    if (!_player) return;
    const int64_t now = ModelSystem::inst().serverTime;
    // A cool-down that ends exactly now counts as over.
    const bool isCooling = _player->cooldown() > now;
    textTime->node().parent()->SetActive(isCooling);
    selectorItem->SetEnabled(!isCooling);
    if (!isCooling) return;
    const int64_t remaining = _player->cooldown() - now;
    // With 200 seconds left this gives 3:20.
    textTime->SetText(
        Format("{0}:{1}", remaining / DateTime::kSecondsPerMinute, remaining % DateTime::kSecondsPerMinute));
}

void UIViewLadderHeroInfo::OnChallengeClick() {
    VelmoraSDK::inst().Report("act_pvp_challenge");
    if (_callback) _callback(_index);
}

void UIViewLadderHeroInfo::Describe(Schema& schema) const {
    FighterSheet::Describe(schema);
    BIND_FIELDS(textName, textRank, textTime, btnChallenge);
}
