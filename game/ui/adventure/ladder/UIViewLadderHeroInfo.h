// One opponent of the ladder, with their cool-down.
#pragma once

#include "framework/ui/UISelectorItem.h"
#include "game/ui/adventure/heroground/FighterSheet.h"
#include "protocol/ladder.pb.h"

class Button;
class Label;

class UIViewLadderHeroInfo : public FighterSheet<Component> {
public:
    void Init(const ladder::LadderPlayer& player, int index, std::function<void(int index)> callback);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    // Repeated on updates so that the card becomes selectable by itself once server time reaches
    // the end of the cool-down.
    void OnUpdate(float) override { RefreshTime(); }
    void ShowRobot(int robotId);
    void RefreshTime();
    void OnChallengeClick();

    Handle<Label> textName, textRank, textTime;
    Handle<Button> btnChallenge;
    Handle<UISelectorItem> selectorItem;

    // Handed back unchanged through _callback, so the owner can tell which card was clicked.
    int _index = 0;
    std::function<void(int)> _callback;
    // Empty until the first Init; RefreshTime does nothing while it is.
    Record<ladder::LadderPlayer> _player;
};
