// An offer for dungeon experience: a card or, where the template has no card face, the special offer.
#pragma once

#include "platform/scene/Component.h"
#include "protocol/dungeon.pb.h"

class Button;
class CardItem;
class Label;

class UIViewDungeonExchangeExpItem : public Component {
public:
    void Init(const dungeon::DungeonReward& reward, int index);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    Handle<CardItem> cardItem;
    Handle<Button> btnBuy;
    Handle<Label> textCost;

    int _index = 0;
};
