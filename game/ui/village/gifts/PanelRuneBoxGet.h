// A sign-in reward to take, or a chest from the miner. Takes {currency or box id, count, whether it is a box}.
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/core/VelmoraSDK.h"

class Image;
class Label;

class PanelRuneBoxGet : public UIPanel, public AdvertViewer {
public:
    void OnOpen(const Params& param) override;
    void clickConfirm(int doub);
    void OnAdvertReward() override;
    void Describe(Schema& schema) const override;

private:
    void openAdvertise();

    Handle<Image> icon;
    Handle<Label> textCount;
    Handle<Node> advTip;
    bool isRune = true;
};
