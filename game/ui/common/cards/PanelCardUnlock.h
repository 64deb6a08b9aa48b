// Offers a locked card of the collection for diamonds. Takes {CardlockConfig::Row}.
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/tables/CardlockConfig.h"

class Button;
class CardItem;
class Label;

class PanelCardUnlock : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void OnBtnUnlockClick();
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    Handle<CardItem> item;
    Handle<Label> textCost;
    Handle<Button> btnUnlcok;
    Handle<Node> desktopNote;  // says why there is no button
    CardlockConfig::Row _cfg;
};
