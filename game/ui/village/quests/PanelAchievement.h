// The achievements that are not yet claimed, by tab, the claimable ones first.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class PanelAchievement : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void OnTagClick(int index);
    void onRefreshData();

    Handle<UIList> achievementList;
    Handle<UISelectorList> tagList;
    Handle<Node> bg, allClaimed;
    std::vector<Handle<Node>> RedList;
    int _tabId = 0;
};
