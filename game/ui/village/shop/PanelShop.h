// The village shop: materials for each hero and two larger offers, each sold once a day.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Button;
class ShopPriceTag;

class PanelShop : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void Refresh();
    void RefreshPrices();
    void OnBtnDailyClick();
    void OnBtnResumeClick();
    void OnBtnExchangeClick();

    Handle<UIList> shopList;
    Handle<Button> btnDaily, btnResume;
    Handle<ShopPriceTag> dailyPrice, resumePrice;
    Handle<Node> imgDaily, imgResume, gift1Trigger, gift2Trigger;
};
