// Takes a redeem code: one that names a gift claims it, and any other goes to the server.
#pragma once

#include "framework/ui/UIPanel.h"

class InputField;

class PanelExchange : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnBtnExchangeClick();

    Handle<InputField> input;
};
