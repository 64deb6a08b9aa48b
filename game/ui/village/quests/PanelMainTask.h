// The hub's bar with the current step of the main quest: the widget of the same name, never opened as a screen.
#pragma once

#include "platform/scene/Component.h"

class Label;

class PanelMainTask : public Component {
public:
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void onRefreshData();
    void Finish();
    void OpenPanel();
    void reqGetReward();

    Handle<Label> taskName, taskCoin;
    Handle<Node> btnGo, btnReward, wwc, ywc;
    int _taskId = -1;
    bool _finished = false;
};
