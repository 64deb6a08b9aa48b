// The online-time gift: its countdown, then its claim, doubled after an advert.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "game/core/VelmoraSDK.h"

class Button;
class Label;

class PanelGift : public UIPanel, public AdvertViewer {
public:
    void OnOpen(const Params& param) override;
    void getDouble();
    void OnAdvertReward() override { getDouble(); }
    void Describe(Schema& schema) const override;

private:
    void refresh();
    Routine CountDown();
    // True while the gift is not ready.
    bool ShowCountdown();
    void OnBtnSureClick();
    void openAdvertise();
    void Claim(int factor);

    Handle<UIList> itemList;
    Handle<Button> btnMask, btnSure, btnWatch;
    Handle<Label> giftTime;
    Handle<Node> Prapare, readyTip, adTip;
    int giftId = 0;
};
