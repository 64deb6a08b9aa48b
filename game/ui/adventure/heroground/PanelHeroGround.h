// The hero ground: retires kept heroes or, opened with [std::function<void(int slot)>], picks one.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class Button;
class Label;
class Pager;

class PanelHeroGround : public UIPanel {
public:
    using Choice = std::function<void(int slot)>;

    // Asks for more slots, as this screen's button and the prompt on a full ground do.
    static void Expand();

    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    static constexpr int pageCount = 4;  // slots on a page

    void OnCreate() override;
    void AddListeners() override;
    void Refresh();
    void RefreshCount();
    void RefreshList();
    void OnSelect(int index);
    void OnConfirmHero(int slot);

    Handle<Pager> pager;
    Handle<UISelectorList> uiList;
    Handle<UIList> handCardList, equipList;
    Handle<Button> btnExpand;
    Handle<Label> textCount, textCost;
    Handle<Node> empty, cards, lockSp;

    Choice _callback;
};
