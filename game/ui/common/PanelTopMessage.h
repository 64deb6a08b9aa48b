// The toasts: lines that rise and fade where they cover nothing the player needs.
#pragma once

#include <queue>
#include <string>
#include <vector>

#include "framework/ui/UIPanel.h"

class PanelTopMessage : public UIPanel {
public:
    void ShowMessage(const std::string& msg);
    void Describe(Schema& schema) const override;

protected:
    void AddListeners() override;

private:
    Node& TakeLine();
    // Where in the lane `line` starts, so that its whole rise stays clear of the screens in front, or as clear as the
    // screen allows; nearest the template line's own place among the clearest. In the lane's units from its middle.
    Vec2 ClearStart(const Node& line) const;
    // The texts and controls of the screens in front, in the lane's units, down to the first screen that hides what
    // lies behind it.
    std::vector<Rect> WhatThePlayerNeeds() const;

    Handle<Node> item;                   // hidden; the lines are copies of it
    std::queue<Handle<Node>> itemQueue;  // lines that have faded
};
