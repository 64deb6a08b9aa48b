// A deck or a graveyard laid out. Takes {title, std::vector<CardInfo>}.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Label;

class PanelCardList : public UIPanel {
public:
    struct CardInfo {
        int cardId = 0;
        int count = 1;
    };

    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textTitle;
    Handle<UIList> cardList;
    Handle<Node> emptyNote;
};
