// The run's missions as they stand when the list is opened.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class PanelMission : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<UIList> missionList;
};
