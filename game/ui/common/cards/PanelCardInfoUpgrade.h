// A card beside its upgraded form.
// Takes {anchor, card id, price, whether it is affordable} and optionally {std::function<void(int cardId)>}.
#pragma once

#include <functional>

#include "framework/ui/UIPanel.h"

class Image;
class Label;

class PanelCardInfoUpgrade : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void OnUpgradeClick();
    void Describe(Schema& schema) const override;

private:
    Handle<Image> background, icon, imgCost;
    Handle<Label> textCost, textName, textDesc;
    Handle<Image> backgroundUpgrade, iconUpgrade, imgCostUpgrade;
    Handle<Label> textCostUpgrade, textNameUpgrade, textDescUpgrade;
    Handle<Label> textCostMoney;

    int _cardId = 0;
    std::function<void(int)> _onUpgradeClick;
};
