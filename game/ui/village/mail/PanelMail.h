// The mailbox: the titles on one side, the selected mail's text and attachments on the other.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class Button;
class Label;

class PanelMail : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void Refresh();
    void OnTagSelect(int index);
    void OnBtnReceiveAllClick();
    void OnBtnDeleteAllClick();

    Handle<Node> noMailGo, contentGo, btnReceived;
    Handle<UISelectorList> tagList;
    Handle<Label> textContent;
    Handle<UIList> itemList;
    Handle<Button> btnReceiveAll;
};
