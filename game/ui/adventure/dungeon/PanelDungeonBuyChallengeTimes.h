// Sells one more dungeon challenge. Opened with [purchases so far].
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class Label;

class PanelDungeonBuyChallengeTimes : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void ShowCost(int purchases);
    void OnBuyClick();

    Handle<Button> btnBuy;
    Handle<Label> costCoin;
    Handle<Node> offer, soldOut;

    int _purchases = 0;
};
