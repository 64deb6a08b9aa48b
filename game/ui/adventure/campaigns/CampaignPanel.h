// What the dungeon's and the ladder's screens share: the hero picked to fight, and the season's rewards.
#pragma once

#include "game/ui/adventure/heroground/FighterSheet.h"
#include "platform/ui/Button.h"

class Label;

class CampaignPanel : public FighterSheet<UIPanel> {
public:
    void Describe(Schema& schema) const override;

protected:
    static constexpr int kNone = -1;

    void OnCreate() override;
    // Overrides call it first.
    void AddListeners() override;
    virtual void ShowPickButton(bool isWanted) = 0;
    // Picks the hero in that slot of the hero ground, or nobody.
    void OnSelectHero(int index);
    void RefreshTime();

    template <class Screen>
    void OpensScreen(Button& button) {
        button.onClick.Subscribe(this, [] { PanelManager::inst().OpenPanel<Screen>(); });
    }
    // A button that claims a reward is lit and marked while one waits, and grey otherwise.
    static void ShowClaim(Button& button, bool waits);

    Handle<Button> btnSelectHero, btnReward, btnExchange, btnRank;
    Handle<Label> textRank, textTime;
    int _currentHeroIndex = kNone;

private:
    void OpenPicker();
    void RefreshHero(const Record<heroGround::GroundHero>& hero);
    void DropHeroIfGone();

    Record<heroGround::GroundHero> _currentHero;
};
