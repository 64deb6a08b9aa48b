// What the dungeon's and the ladder's popups that claim a rank reward share.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Button;
class Label;

class RewardClaimPanel : public UIPanel {
public:
    void Describe(Schema& schema) const override;

protected:
    enum class Period { Day, Month };
    struct Prize {
        std::string picture;
        int count = 0;
    };

    // The confirm button runs `claim` and closes the popup.
    void Offer(Period period, int rank, const std::vector<Prize>& prizes, std::function<void()> claim);

private:
    Handle<Node> daily, month;
    Handle<Label> textRank;
    Handle<UIList> list;
    Handle<Button> btnConfirm;
};
