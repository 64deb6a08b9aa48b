// The end of a lost run.
#pragma once

#include "framework/ui/UIPanel.h"

class Button;

class PanelAdventureFail : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnSureClick();

    Handle<Button> btnSure;
};
