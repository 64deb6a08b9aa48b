// A good for ladder coins.
#pragma once

#include "game/ui/adventure/campaigns/ExchangeGood.h"
#include "protocol/ladder.pb.h"

class Button;

class UIVIewLadderExchangeItem : public ExchangeGood {
public:
    void Init(const ladder::LadderReward& reward);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    Handle<Node> imageRepeated;
    Handle<Button> btnExchange;
    // Copy of the offer last given to Init. The click takes its id from here, so it must match
    // what is shown.
    ladder::LadderReward _reward;
};
