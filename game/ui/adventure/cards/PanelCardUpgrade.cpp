/*
 * Lists the cards of the deck and the equipped ones, and lets the player upgrade one for coins.
 * ShowCell decides once whether the coins suffice, ShowCard gives each card its price and a
 * callback, and the callback leads to Upgrade, which asks the model.
 */
#include "game/ui/adventure/cards/PanelCardUpgrade.h"

#include "game/core/AudioManager.h"
#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/tables/CardConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelCardUpgrade::ShowCell(const adventure::AdventureInfo& run, const adventure::CellInfo& cell) {
    ShowPrice(*textCost, cell.price(), run.coin());
    // A copy, so adding the equipped cards leaves the run's own deck unchanged. They follow the
    // deck's cards in the list.
    auto cards = run.cardinfos();
    cards.MergeFrom(run.equips());
    uiList->Show<CardItem>(cards, [&](CardItem& face, const adventure::CardInfo& card) {
        ShowCard(face, card, cell.price(), run.coin() >= cell.price());
    });
}

void PanelCardUpgrade::ShowCard(CardItem& face, const adventure::CardInfo& card, int price, bool isEnough) {
    face.Init(card.cardid(), card.count());
    face.isShowUpgrade = true;
    const auto row = CardConfig::GetItem(card.cardid());
    // A card without a config row, or whose `upgrade` is 0, is greyed and gets an empty callback.
    const bool hasUpgrade = row && row->upgrade != 0;
    face.SetGray(!hasUpgrade);
    if (!hasUpgrade) return face.SetUpgradeInfo(0, false, {});
    // What it needs is copied, as the upgrade's popup can outlive this screen.
    face.SetUpgradeInfo(price, isEnough,
                        [cellGuid = _cellGuid, isEnough](int cardId) { Upgrade(cellGuid, cardId, isEnough); });
}

// Static, with all it needs passed in. isEnough dates from when the card was drawn; an update of
// the run draws the cards again with a new value.
void PanelCardUpgrade::Upgrade(int cellGuid, int cardId, bool isEnough) {
    // Played before the test, so it sounds even when the coins fall short.
    AudioManager::inst().Play("upgrade");
    if (!isEnough) return ShowToast(Text::NotEnoughCoinsToUpgrade);
    ModelAdventure::inst().C2SAdventureUpgradeCard(cellGuid, cardId);
}

void PanelCardUpgrade::OnMaskClick() {
    // While the guide runs, a click on the mask is ignored, so it cannot close the screen partway
    // through.
    if (!ModelGuide::inst().IsInGuide()) OnClose();
}

void PanelCardUpgrade::Describe(Schema& schema) const {
    CellPanel::Describe(schema);
    BIND_FIELDS(uiList, textCost);
    BIND_ACTIONS(OnMaskClick);
}
