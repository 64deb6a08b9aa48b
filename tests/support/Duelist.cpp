/*
 * Plays by reading from the screen what can be done next. WaitForMove steps the game until the
 * screen is idle on the player's turn, MakeMove then takes the first action that is possible, and
 * that action waits again. Watch subscribes to the battle's result, which fills `_won` and ends
 * the loops. The card count and the tried skills hold for one turn, until EndTurn clears them.
 */
#include "tests/support/Duelist.h"

#include "game/rules/CardIds.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/battle/widgets/BattleRuneItem.h"
#include "game/ui/battle/widgets/BattleSkillItem.h"
#include "game/ui/battle/widgets/ViewSkill.h"

namespace {

// Some cards come back to the hand for nothing.
constexpr int kMostCardsInATurn = 25;
constexpr int kMostMoves = 2000;
constexpr float kLongestBurst = 240;  // seconds

}  // namespace

PanelBattle& Duelist::screen() { return *PanelManager::inst().GetPanel<PanelBattle>(); }
ViewBattlePlayerInfo& Duelist::self() { return *screen().players[0]; }
ViewBattlePlayerInfo& Duelist::enemy() { return *screen().players[1]; }

// A reconnect replaces the screen.
void Duelist::Watch() {
    const auto open = PanelManager::inst().GetPanel<PanelBattle>();
    // While no battle screen is open the last result stays readable; a new screen clears it and is
    // subscribed to once.
    if (!open || std::exchange(_watched, open) == open) return;
    _won.reset();
    open->onBattleResult.Subscribe(this, [this](const battle::BattleResult& result) { _won = result.iswin(); });
}

void Duelist::WaitForMove() {
    Watch();
    // The answer to the last move may be a frame away.
    if (!isOver()) _player.Step();
    const auto ready = [this] {
        Watch();
        return isOver() || (_watched && _watched->isIdle() && self().playerInfo().isinturn());
    };
    _player.WaitUntil(ready, "the player's move", kLongestBurst);
}

bool Duelist::PlayToTheEnd() {
    WaitForMove();
    for (int moves = 0; !isOver(); ++moves) {
        if (moves == kMostMoves) throw std::runtime_error("the battle does not end");
        MakeMove();
    }
    return *_won;
}

bool Duelist::PassToTheEnd() {
    WaitForMove();
    while (!isOver())
        if (!Answer()) EndTurn();
    return *_won;
}

void Duelist::MakeMove() {
    if (!Answer() && !PlayAnyCard() && !UseAnySkill()) EndTurn();
}

bool Duelist::Answer() {
    const auto& hand = self().handViews();
    const auto choosable = std::ranges::find_if(hand, [](const auto& card) { return card->choosable(); });
    if (Player::IsShown("PanelBattleSelectCards"))
        _player.Click("PanelBattleSelectCards/btnSelect");
    else if (choosable != hand.end())
        _player.Click(**choosable);
    else
        return false;
    WaitForMove();
    return true;
}

bool Duelist::PlayAnyCard() {
    std::vector<ViewHandCard*> cards = ViewHandCard::AllIn(*self().itemParent);
    for (const auto& card : self().handViews()) cards.push_back(card.get());
    const auto usable = std::ranges::find_if(
        cards, [](ViewHandCard* card) { return card->_usable() && !self().IsGuideLockCard(card->guid()); });
    // The count rises only when a usable card was found: the 25th is still played, and the 26th
    // gives way to skills or the turn's end.
    if (usable == cards.end() || ++_cardsThisTurn > kMostCardsInATurn) return false;
    Play(**usable);
    return true;
}

bool Duelist::UseAnySkill() {
    for (CoolDownButton* button : self().viewSkill->node().GetAllInChildren<CoolDownButton>()) {
        if (!button->node().activeInHierarchy() || button->isCold) continue;
        const auto* skill = dynamic_cast<BattleSkillItem*>(button);
        // The key is noted before the click, so a skill that the server refuses is not clicked
        // again and again. Buttons without a skill share the key "rune" and get one click a turn
        // between them.
        if (!_triedThisTurn.insert(skill ? ToText(skill->skill.skillid()) : "rune").second) continue;
        _player.Click(*button);
        WaitForMove();
        return true;
    }
    return false;
}

void Duelist::Drop(ViewHandCard& card) {
    const bool isEquipment = CardRules::TypeOf(card.card().cardid()) == CardKind::Equipment;
    _player.Drag(card, isEquipment ? self().equipParent->node() : *self().cardDragRect);
}

void Duelist::Play(ViewHandCard& card) {
    // The result must be subscribed to before the card is dropped, since this card may end the
    // battle.
    Watch();
    Drop(card);
    WaitForMove();
}

void Duelist::PlayHandCard(int position) { Play(*self().handViews().at(position)); }

void Duelist::EndTurn() {
    Watch();
    _cardsThisTurn = 0;
    _triedThisTurn.clear();
    _player.Click("PanelBattle/btnEndTurn");
    WaitForMove();
}
