// The result of a won run: its score, its spoils and the deck that won it.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class Button;
class Image;
class Label;

class PanelAdventureVictory : public UIPanel {
public:
    // Takes the score, the spoils, the deck, the hero's id and the number of kills.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void ShowHero(int heroId);
    void OnSureClick();
    void OnShareClick();

    Handle<Label> textScore, killCount, cardCount, heroName;
    Handle<UIList> list, CardList;
    Handle<Image> heroIcon, runeIcon1, runeIcon2, runeIcon3;
    Handle<Button> btnSure, btnShare;
};
