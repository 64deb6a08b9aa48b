// The kinds of bounty, of which the player accepts one.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class PanelTask : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void OnTaskAdventureUpdate();

    Handle<UIList> taskList;
};
