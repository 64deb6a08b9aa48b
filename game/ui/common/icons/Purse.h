// Shows how much of one currency the player holds, and keeps up with it.
#pragma once

#include "platform/scene/Component.h"

class Label;

class Purse : public Component {
public:
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void Refresh();

    Handle<Label> textBalance;
    int coinId = 0;  // a row of CoinConfig
};
