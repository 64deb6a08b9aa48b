// The help book: a tab for each subject, with two pages to a tab.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class AskList;
class Button;

class PanelAsk : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnTagClick(int index);

    Handle<Button> bg;
    Handle<UISelectorList> tagList;
    Handle<AskList> askList;
    int _tabId = 0;
};
