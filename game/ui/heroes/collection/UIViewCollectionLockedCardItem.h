// One locked card: grey, with the progress towards it, until it is earned or bought.
#pragma once

#include "game/tables/CardlockConfig.h"
#include "platform/scene/Component.h"

class CardItem;
class Label;

class UIViewCollectionLockedCardItem : public Component {
public:
    void Init(const CardlockConfig::Row& row);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    Handle<CardItem> item;
    Handle<Node> locked;
    Handle<Label> textLock;

    CardlockConfig::Row _cfg;
};
