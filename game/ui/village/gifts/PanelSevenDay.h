// The rewards for seven days of logging in, claimed in their order.
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class SevenDayItem;

class PanelSevenDay : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void RefreshView();
    // Keeps the first gift that is due in curID.
    bool canGetReward();
    static bool hasReward(int id);
    void goGetReward();

    Handle<Button> bg, btnGet;
    std::vector<Handle<SevenDayItem>> itemlist;
    int curID = -1;
};
