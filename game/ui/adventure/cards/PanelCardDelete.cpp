/*
 * Lists the deck with a removal price and asks the model to remove the chosen card. ShowCell works
 * out the price, shows it and hands it to each item's callback, so Remove tests the same number
 * that the player saw.
 */
#include "game/ui/adventure/cards/PanelCardDelete.h"

#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/BuildingId.h"
#include "game/ui/adventure/cards/CardDeleteItem.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/cards/PanelCardInfo.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelCardDelete::ShowCell(const adventure::AdventureInfo& run, const adventure::CellInfo& cell) {
    const int price = RemovalPrice(cell.price(), ModelPlayer::inst().GetBuildingEffect(BuildingId::Tavern));
    ShowPrice(*textCost, price, run.coin());
    uiList->Show<CardDeleteItem>(run.cardinfos(), [&](CardDeleteItem& item, const adventure::CardInfo& card) {
        // The price is captured by value because the click comes after ShowCell has returned.
        item.Init(card, [this, price](const adventure::CardInfo& chosen) { Remove(chosen.cardid(), price); });
    });
}

// Closes the card popup along with the listeners, so that it does not stay open after this screen.
void PanelCardDelete::RemoveListeners() { PanelManager::inst().ClosePanel<PanelCardInfo>(); }

void PanelCardDelete::Remove(int cardId, int price) const {
    ModelGuide::inst().ReportTargetUsed();
    auto& model = ModelAdventure::inst();
    // Too few coins end the click without a message; having exactly the price is enough.
    if (model.adventureInfo->coin() >= price) model.C2SAdventureDeleteCard(_cellGuid, cardId);
}

void PanelCardDelete::Describe(Schema& schema) const {
    CellPanel::Describe(schema);
    BIND_FIELDS(textCost, uiList);
}
