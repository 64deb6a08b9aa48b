/*
 * Runs the test bench: picking a slot loads its two fighters, the two views edit them in place,
 * and the begin button checks, saves and sends them to battle. _curContent is the shared state.
 * The views hold on to the fighters inside it, so their edits reach CheckPlayer, Save and
 * GenPlayerInfo without being copied back.
 */
#include "game/ui/battle/bench/PanelBattleTest.h"

#include "framework/ui/UIList.h"
#include "game/core/GameStateManager.h"
#include "game/models/ModelBattle.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HerogrowConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/Text.h"
#include "game/ui/battle/bench/ViewBattleTestPlayerInfo.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace {

using PlayerInfo = BattleTestContent::PlayerInfo;

constexpr int kSlots = 10;
constexpr float kMessageSeconds = 2;

// The id of the text that says what is wrong with the fighter.
std::optional<int> FaultOf(const PlayerInfo& info) {
    if (info.isHero && !HeroConfig::GetItem(info.playerId)) return Text::TestHeroUnknown;
    if (!info.isHero && !MonsterConfig::GetItem(info.playerId)) return Text::TestMonsterUnknown;
    if (info.cardList.empty()) return Text::TestDeckEmpty;
    if (!info.isHero) return std::nullopt;
    const auto growth = HerogrowConfig::GetItem(info.playerId);
    // The length of choupai sets the highest level: with 10 entries, levels 1 to 10 pass. Monsters
    // have returned above, so their level is not checked.
    if (!growth || info.level < 1 || info.level > std::ssize(growth->choupai)) return Text::TestLevelOutOfRange;
    return std::nullopt;
}

void Fill(battle::BattleDeckCard& entry, const PlayerInfo::CardInfo& card) {
    entry.set_cardid(card.cardId);
    entry.set_count(card.cardCount);
}

battle::BattleTestPlayerInfo GenPlayerInfo(const PlayerInfo& info) {
    battle::BattleTestPlayerInfo side;
    // The side that does not apply is sent as 0, so the message names either a hero or a monster.
    side.set_heroid(info.isHero ? info.playerId : 0);
    side.set_monsterid(info.isHero ? 0 : info.playerId);
    for (const auto& card : info.cardList) Fill(*side.add_cards(), card);
    for (const auto& equip : info.equipList) Fill(*side.add_equips(), equip);
    for (const auto& [tokenId, tokenCount] : info.tokenList) {
        battle::BattleToken& token = *side.add_tokens();
        // The count of a token travels in intparam.
        token.set_tokenid(tokenId);
        token.set_intparam(tokenCount);
    }
    side.set_hp(info.hp);
    side.set_mp(info.mp);
    side.set_level(info.level);
    return side;
}

}  // namespace

void PanelBattleTest::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    toggleList->Foreach<Toggle>(kSlots, [this](int slot, Toggle& toggle) {
        toggle.node().GetInChildren<Label>()->SetText(ToText(slot));
        // The panel can be opened again with the same toggles, and a second subscription would
        // load the slot twice per click.
        toggle.onSelect.Unsubscribe(this);
        toggle.onSelect.Subscribe(this, [this, slot] { OnToggleChanged(slot); });
        // Comes after the subscription, so that switching the first slot on can load its content.
        if (slot == 0) toggle.SetIsOn(true);
    });
}

void PanelBattleTest::OnToggleChanged(int index) {
    _index = index;
    // Replaces the fighters in place. Edits to the previous slot are lost unless a battle was
    // begun with them, as that is when they are saved.
    _curContent = BattleTestContent::Load(index);
    self->Refresh(_curContent.self);
    enemy->Refresh(_curContent.enemy);
}

void PanelBattleTest::OnBtnBeginClick() {
    // Stops at the first fault, so one message is shown at a time, the own side's first. A set-up
    // that fails is neither saved nor sent.
    if (!CheckPlayer(_curContent.self) || !CheckPlayer(_curContent.enemy)) return;
    _curContent.Save(_index);
    ModelBattle::inst().C2SBattleTest(GenPlayerInfo(_curContent.self), GenPlayerInfo(_curContent.enemy));
}

void PanelBattleTest::OnBtnQuitClick() { GameStateManager::inst().EnterState(GameState::Main); }

bool PanelBattleTest::CheckPlayer(const PlayerInfo& info) {
    const auto fault = FaultOf(info);
    if (fault) StartRoutine(ShowMessage(Text::Get(*fault)));
    return !fault;
}

// Takes the message by value, because the routine can outlive the caller's temporary string.
Routine PanelBattleTest::ShowMessage(std::string msg) {
    textMsg->SetText(std::move(msg));
    textMsg->node().parent()->SetActive(true);
    co_await Seconds(kMessageSeconds);
    textMsg->node().parent()->SetActive(false);
}

void PanelBattleTest::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(self, enemy, toggleList, btnBegin, btnQuit, textMsg);
    BIND_ACTIONS(OnBtnBeginClick, OnBtnQuitClick);
}
