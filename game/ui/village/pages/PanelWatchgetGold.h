// Collects the gold that waits in the buildings, plainly or doubled after an advert.
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/core/VelmoraSDK.h"

class Button;
class Label;

class PanelWatchgetGold : public UIPanel, public AdvertViewer {
public:
    void OnOpen(const Params& param) override;
    // `doub` is the reward's multiplier.
    void goGetGold(int doub);
    void openAdvertise();
    void OnAdvertReward() override;

    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    Handle<Label> mGold;
    Handle<Button> btnWatch, btnSure, btnMask;
};
