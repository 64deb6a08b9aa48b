// One monster on a page of the collection; a black shape until it is found.
#pragma once

#include "platform/scene/Component.h"

class AnimationPlayer;
class Label;
struct MonsterConfigItem;

class UIViewCollectionMonsterItem : public Component {
public:
    void Init(const MonsterConfigItem& row, bool found);
    void Describe(Schema& schema) const override;

private:
    Handle<AnimationPlayer> anim;
    Handle<Label> textName, textLevel;
    Handle<Node> lockObj, bossMark;
};
