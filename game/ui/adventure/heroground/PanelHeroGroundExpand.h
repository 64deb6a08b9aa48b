// The two ways to make room on a full hero ground: retiring a hero, or expanding it.
#pragma once

#include "framework/ui/UIPanel.h"

class Button;
class Label;

class PanelHeroGroundExpand : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnDeleteClick();
    void OnExpandClick();

    Handle<Button> btnDelete, btnExpand;
    Handle<Label> textCost;
};
