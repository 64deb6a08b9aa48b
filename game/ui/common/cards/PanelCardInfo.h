// A card up close, and what a locked one needs.
// Takes {anchor, card id} and optionally {element, lock text, CardlockConfig::Row}.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "game/tables/CardlockConfig.h"

struct CardConfigItem;
class Image;
class Label;

class PanelCardInfo : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void OnUnlockClick();
    void Describe(Schema& schema) const override;

private:
    void ShowDetails(const CardConfigItem& card, int element);
    // Explains the statuses that the text names.
    void ShowStatuses(const std::string& cardText);
    void ShowLock(const std::string& condition);

    Handle<Image> background, icon, imgCost, imgProperty;
    Handle<Label> textCost, textName, textDesc;  // on the face
    Handle<Label> textTitle, textDescribe, textHowToPlay, textType, textProperty, textUp, textLockInfo, textUnlockCost;
    Handle<UIList> statusList;
    CardlockConfig::Row _cardLockCfg;
};
