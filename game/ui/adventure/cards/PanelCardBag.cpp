#include "game/ui/adventure/cards/PanelCardBag.h"

#include <glm/geometric.hpp>

#include "game/core/AudioManager.h"
#include "game/models/ModelAdventure.h"
#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/Text.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

namespace {

// In world units.
constexpr float kSlotReach = 1.0f;
constexpr float kDeckReach = 3.0f;

bool IsNear(const CardItem& card, const Node& place, float reach) {
    return glm::distance(card.node().worldPosition(), place.worldPosition()) < reach;
}

bool HasFreeSlotFor(int cardId) {
    const auto run = ModelAdventure::inst().adventureInfo;
    const auto card = CardConfig::GetItem(cardId);
    if (card && card->type == CardKind::Equipment) return run->equips_size() < run->equipcount();
    return card && card->type == CardKind::Item && run->items_size() < run->itemcount();
}

}  // namespace

bool PanelCardBag::HasCardForFreeSlot() {
    return std::ranges::any_of(ModelAdventure::inst().adventureInfo->cardinfos(), HasFreeSlotFor,
                               &adventure::CardInfo::cardid);
}

void PanelCardBag::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    Refresh();
    AudioManager::inst().Play("open");
}

void PanelCardBag::AddListeners() { ModelAdventure::inst().onUpdateInfo.Subscribe(this, &PanelCardBag::Refresh); }

void PanelCardBag::Refresh() {
    const auto run = ModelAdventure::inst().adventureInfo;
    textCard->SetText(Text::Get(Text::BagCardCount, ModelAdventure::inst().GetCardCount()));
    // The deck's scrolling list clips a card dragged out of it, so its cards are dragged in a layer above the lists.
    ShowCards(*cardList, run->cardinfos(), *dragLayer, [this](CardItem& card) { OnDeckCardDropped(card); });
    textEquip->SetText(Text::Get(Text::BagEquipmentCount, run->equips_size(), run->equipcount()));
    ShowSlots(*equipList, run->equips(), "脱下装备：{0}");
    textItem->SetText(Text::Get(Text::BagItemCount, run->items_size(), run->itemcount()));
    ShowSlots(*itemList, run->items(), "脱下道具：{0}");
}

void PanelCardBag::ShowCards(UIList& list, const Cards& cards, Node& dragParent, const Drop& onDrop) {
    list.Show<CardItem>(cards, [&](CardItem& face, const adventure::CardInfo& card) {
        face.Init(card.cardid(), &list == cardList.get() ? card.count() : 1);
        face.CanDrag = true;
        face.onDrag = [&face, onDrop](int) { onDrop(face); };
    });
    // Last of all the drag parent's children, the list's hidden template among them, a dragged card is drawn above
    // the others.
    for (const Handle<Node>& item : list.GetItems())
        Handle(item->Get<CardItem>())->setParent(dragParent, dragParent.childCount());
}

// A slot's card is dragged within its own row, which does not clip it: taken out of the row, it would make the others
// close up behind it, and glide back into its slot when dropped.
void PanelCardBag::ShowSlots(UIList& list, const Cards& cards, const char* takenOffLine) {
    ShowCards(list, cards, list.node(),
              [this, takenOffLine](CardItem& card) { OnSlotCardDropped(card, takenOffLine); });
    Handle(list.node().Get<CustomHorizontalLayoutGroup>())->SetLayoutHorizontal(false);
}

// The card's type picks the slots, whichever of the two it fell on.
void PanelCardBag::OnDeckCardDropped(CardItem& card) const {
    if (!IsNear(card, equipList->node(), kSlotReach) && !IsNear(card, itemList->node(), kSlotReach))
        return card.BackToStart();
    Log::Info("card {0} dropped on the slots", card.cardId());
    if (!HasFreeSlotFor(card.cardId())) return card.BackToStart();
    ModelAdventure::inst().C2SEquipCard(card.cardId(), true);
}

void PanelCardBag::OnSlotCardDropped(CardItem& card, const char* takenOffLine) const {
    if (!IsNear(card, *cardRect, kDeckReach)) return card.BackToStart();
    ModelAdventure::inst().C2SEquipCard(card.cardId(), false);
    Log::Info(takenOffLine, card.cardId());
}

void PanelCardBag::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(cardList, equipList, itemList, textCard, textEquip, textItem, cardRect, dragLayer);
}
