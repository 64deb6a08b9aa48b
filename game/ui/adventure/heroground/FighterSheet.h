// What every view of a kept hero or a ladder opponent shows: the figure, with health, mana and cards drawn.
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/models/Record.h"
#include "protocol/heroGround.pb.h"

class AnimationPlayer;
class Label;

// `Base` is UIPanel or Component.
template <class Base>
class FighterSheet : public Base {
public:
    void Describe(Schema& schema) const override;

protected:
    // No hero hides the figure and the numbers; one whose rows are missing blanks them.
    void ShowHero(const Record<heroGround::GroundHero>& hero);
    void ShowFighter(int heroId, int hp, int mp, int cardsDrawn);
    void ShowBlank();

    Handle<AnimationPlayer> anim;
    Handle<Node> stats;
    Handle<Label> textHp, textMp, textDeal, textHeroName;

private:
    void SetShown(bool shown);
};
