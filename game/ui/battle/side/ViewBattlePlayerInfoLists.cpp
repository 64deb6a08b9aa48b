// What a side tells when asked: the tips on its counters and fighter, and the lists of its tokens, deck and graveyard.
#include <map>

#include "framework/ui/PanelManager.h"
#include "game/tables/Text.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/overlays/PanelCardList.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/battle/widgets/BuffView.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

Tip AmountTip(int amount, int maximum) { return Tip::String(Format("{0}/{1}", amount, maximum)); }

}  // namespace

// The deck, graveyard and hand-bottom buttons may be missing from a side, so each is tested before
// it is subscribed to.
void ViewBattlePlayerInfo::OnCreate() {
    if (btnDeck) btnDeck->onClick.Subscribe(this, &ViewBattlePlayerInfo::OnBtnDeckClick);
    if (btnGraveyard) btnGraveyard->onClick.Subscribe(this, &ViewBattlePlayerInfo::OnBtnGraveyardClick);
    if (btnHandCardBottom) btnHandCardBottom->onClick.Subscribe(this, &ViewBattlePlayerInfo::OnBtnHandCardBottom);

    // A function, not a finished tip: hp and hpmax are read from playerInfo() each time it is
    // called, so the amounts are not frozen at creation.
    SetTip(*hpTrigger, [this] { return AmountTip(playerInfo().hp(), playerInfo().hpmax()); });
    for (const auto& trigger : mpTrigger)
        SetTip(*trigger, [this] { return AmountTip(playerInfo().mp(), playerInfo().mpmax()); });
    // This text does not depend on the battle's state, so the tip is built once. It hangs on the
    // label's parent, not on the number alone.
    SetTip(*textDrawCardCount->node().parent(), Tip::String(Text::Get(BattleText::DrawTip)));
    if (textHandCardCount) SetTip(*textHandCardCount->node().parent(), Tip::String(Text::Get(BattleText::HandTip)));
    // Leaves the whole method, so set up anything that does not need tipsTrigger above this line.
    if (!tipsTrigger) return;
    SetTip(*tipsTrigger, [this] {
        if (isSelf) return Tip::BattleHero(playerInfo());
        // An opponent that is no monster (monster id 0) has no monster tip.
        return playerInfo().monsterid() > 0 ? Tip::BattleMonster(playerInfo(), enemyInfo().level()) : Tip();
    });
}

// Lists

void ViewBattlePlayerInfo::showBuffView(int /*tokenId*/) {
    buff->SetActive(true);
    buff->OpenView(battleInfo, _index);
}

void ViewBattlePlayerInfo::OnBtnDeckClick() {
    std::map<int, int> counts;
    // A new key starts at 0, so a deck of 7, 3, 7 becomes 3 once and 7 twice, in order of card id.
    for (const Card& card : playerInfo().deckcards()) ++counts[card.cardid()];
    std::vector<PanelCardList::CardInfo> cards;
    for (const auto& [cardId, count] : counts) cards.push_back({cardId, count});
    PanelManager::inst().OpenPanel<PanelCardList>({Text::Get(Text::DeckTitle), std::move(cards)});
}

void ViewBattlePlayerInfo::OnBtnGraveyardClick() {
    std::vector<PanelCardList::CardInfo> cards;
    // Unlike the deck, nothing is merged or sorted: 7, 3, 7 gives three entries of count 1 in the
    // graveyard's own order.
    for (const int cardId : playerInfo().graveyardcards()) cards.push_back({cardId, 1});
    PanelManager::inst().OpenPanel<PanelCardList>({Text::Get(Text::GraveyardTitle), std::move(cards)});
}
