// The toasts: lines that rise from the middle of the screen and fade.
#pragma once

#include <queue>
#include <string>

#include "framework/ui/UIPanel.h"

class PanelTopMessage : public UIPanel {
public:
    void ShowMessage(const std::string& msg);
    void Describe(Schema& schema) const override;

protected:
    void AddListeners() override;

private:
    Node& TakeLine();

    Handle<Node> item;                   // hidden; the lines are copies of it
    std::queue<Handle<Node>> itemQueue;  // lines that have faded
};
