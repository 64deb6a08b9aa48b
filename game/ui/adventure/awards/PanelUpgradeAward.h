// The award for a new level: one of a few cards, or an offering instead.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Button;

class PanelUpgradeAward : public UIPanel {
public:
    // Opens it with the run's first waiting choice, if there is one.
    static void OpenIfPending();

    // Takes an adventure::UpgradeChoice.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void AddListeners() override;
    void Pick(int cardId);
    void OnOfferingClick();
    void OnOffering(int offeringId);

    Handle<Button> btnOffering;
    Handle<UIList> uiList;
    bool _offered = false;
};
