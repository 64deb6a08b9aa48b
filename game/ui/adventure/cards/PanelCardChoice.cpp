/*
 * Lists the cards of a cell and sends the player's choice to the model. CellPanel calls ShowCell
 * on each refresh, which rebuilds the list, and a click on an item comes back to OnItemClick.
 */
#include "game/ui/adventure/cards/PanelCardChoice.h"

#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/tables/ACardConfig.h"
#include "game/ui/adventure/cards/CardChoiceItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

void PanelCardChoice::ShowCell(const adventure::AdventureInfo&, const adventure::CellInfo& cell) {
    const auto kind = ACardConfig::GetItem(cell.cellid());
    typeImg->SetSprite(kind ? kind->bigpicture : "");
    typeImg->SetNativeSize();
    uiList->Show<CardChoiceItem>(cell.cards(), [this](CardChoiceItem& item, const adventure::CellCard& card) {
        item.Init(card, [this](const adventure::CellCard& picked) { OnItemClick(picked); });
    });
}

void PanelCardChoice::OnItemClick(const adventure::CellCard& card) const {
    auto& model = ModelAdventure::inst();
    // The coins are read at the click, not when the list was drawn. With 30 coins a card at 30
    // passes and one at 31 stops here.
    if (model.adventureInfo->coin() < card.price()) return ShowToast(Text::NotEnoughAdventureCoins);
    // The toast goes up before the request is made and does not wait for a result.
    ShowToast(card.price() != 0 ? Text::PurchaseDone : Text::CardTaken);
    model.C2SAdventureChooseCard(_cellGuid, card.guid());
}

void PanelCardChoice::Describe(Schema& schema) const {
    CellPanel::Describe(schema);
    BIND_FIELDS(typeImg, uiList);
}
