// The run's deck and its equipment and item slots, between which cards are dragged.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "protocol/adventure.pb.h"

class CardItem;
class Label;

class PanelCardBag : public UIPanel {
public:
    // Whether the deck holds a card that could be put in a slot now.
    static bool HasCardForFreeSlot();

    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    using Cards = google::protobuf::RepeatedPtrField<adventure::CardInfo>;
    using Drop = std::function<void(CardItem&)>;

    void AddListeners() override;
    void Refresh();
    void ShowCards(UIList& list, const Cards& cards, Node& dragParent, const Drop& onDrop);
    void ShowSlots(UIList& list, const Cards& cards, const char* takenOffLine);
    void OnDeckCardDropped(CardItem& card) const;
    void OnSlotCardDropped(CardItem& card, const char* takenOffLine) const;

    Handle<UIList> cardList, equipList, itemList;
    Handle<Label> textCard, textEquip, textItem;
    Handle<Node> cardRect;
    Handle<Node> dragLayer;  // above the lists, and not clipped as the deck is: where the deck's cards are dragged
};
