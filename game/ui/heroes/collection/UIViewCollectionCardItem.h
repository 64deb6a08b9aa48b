// One card's place on a page of the collection: its face, or its back while it has not been seen.
#pragma once

#include "platform/scene/Component.h"

class CardItem;

class UIViewCollectionCardItem : public Component {
public:
    void Init(int cardId, bool seen);
    void Describe(Schema& schema) const override;

private:
    Handle<CardItem> item;
    Handle<Node> lockObj;
};
