// The gifts of the three days that follow a first purchase.
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/tables/GiftConfig.h"

class AblityItem;
class Button;
class Image;
class Label;
class SkillItem;
class UIViewItem;

class PanelFirstRecharge : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void OnClose() override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void ShowFirstDay(const GiftConfigItem& gift);
    void RefreshView();
    // Bound through BIND_ACTIONS in Describe, not subscribed in AddListeners.
    void goGetReward();

    Handle<AblityItem> ablityItem;
    Handle<SkillItem> skillItem1, skillItem2;
    Handle<Button> bg, btnGet;
    Handle<Label> item1, item2, item3;
    // Shown in place of itemImg when the first gift turns into materials.
    Handle<UIViewItem> uiitem1, uiitem2;
    Handle<Image> itemImg;
    Handle<Node> notPurchased;
    // Indexed by day from 0. Each list must bind at least three nodes, because RefreshView reads
    // them with at(), which throws when out of range.
    std::vector<Handle<Node>> redList, rightList;
};
