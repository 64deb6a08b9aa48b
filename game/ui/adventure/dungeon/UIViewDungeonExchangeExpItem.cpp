/*
 * Serves two templates: with a card face it sells the card named by the reward's id at the card's
 * own dungeonPrice, without one it sells the special offer at the reward's value. Either way the
 * click sends the place in the list.
 */
#include "game/ui/adventure/dungeon/UIViewDungeonExchangeExpItem.h"

#include "game/models/ModelDungeon.h"
#include "game/tables/CardConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void UIViewDungeonExchangeExpItem::OnCreate() {
    btnBuy->onClick.Subscribe(this, [this] { ModelDungeon::inst().C2SExchangeExpReward(_index); });
}

void UIViewDungeonExchangeExpItem::Init(const dungeon::DungeonReward& reward, int index) {
    _index = index;
    const int balance = ModelDungeon::inst().data->dungeonexp();
    if (!cardItem) return ShowPrice(*textCost, reward.value(), balance);
    const auto card = CardConfig::GetItem(reward.id());
    // An unknown card hides the whole offer; a later Init with a known one brings it back.
    SetActive(bool(card));
    if (!card) return;
    cardItem->Init(card->id);
    ShowPrice(*textCost, card->dungeonPrice, balance);
}

void UIViewDungeonExchangeExpItem::Describe(Schema& schema) const {
    BIND_FIELDS(btnBuy, textCost);
    BIND_OPTIONAL_FIELDS(cardItem);
}
