// Gives a currency's icon the tip that explains it.
#pragma once

#include "platform/scene/Component.h"

class CoinItem : public Component {
public:
    int coinId = 0;

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
};
