// The first village page: the miner's house, the shop and the box of the online-time gifts among the buildings.
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class Label;

class PanelVillage1 : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    // Lifts what the tutorial is talking about above its mask.
    void showGuide();
    void refreshGift();

    void Describe(Schema& schema) const override;

private:
    static constexpr int kNoGift = -1;

    void OnCreate() override;
    void AddListeners() override;
    void ShowCountdown();
    Routine TickCountdown();
    void OnBtnMinerClick();
    void OnBtnShopClick();
    void OnBtnGiftClick();

    Handle<Button> btnMiner, btnGift, btnShop;
    Handle<Label> giftTime;
    Handle<Node> redTip, guideMask;
    int giftId = 0;
    int loginTime = 0;  // seconds online today, as of the last refresh
    RoutineHandle _ticker;
};
