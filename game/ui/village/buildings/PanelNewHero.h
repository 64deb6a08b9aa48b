// Greets a hero who has just joined. Opened with [hero id].
#pragma once

#include "framework/ui/UIPanel.h"

class AnimationPlayer;
class Label;

class PanelNewHero : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName;
    Handle<AnimationPlayer> anim;
};
