// The month's sign-in calendar. The sign-in itself is sent by the reward popup that it opens.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Button;

class PanelSignIn : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void Refresh();
    void OnBtnSignClick();

    Handle<UIList> list;
    Handle<Button> btnSign;
    int curDay = -1;  // the day to be signed next
};
