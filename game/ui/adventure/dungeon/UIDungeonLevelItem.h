// One level of the dungeon's list: passed, open or locked.
#pragma once

#include "framework/ui/UISelectorItem.h"

class AnimationPlayer;
class Label;

class UIDungeonLevelItem : public Component {
public:
    void Init(int level, int monsterId, bool isPass, bool canChallenge);
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    Handle<AnimationPlayer> anim;
    Handle<Node> pass, repeated, lockObj;
    Handle<Label> textLevel, textMonster;
    Handle<UISelectorItem> selectorItem;
};
