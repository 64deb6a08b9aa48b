// One wanted monster on the bounty board, with its rewards and the hero who must hunt it.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UISelectorItem.h"
#include "platform/scene/Component.h"
#include "protocol/task.pb.h"

class AnimationPlayer;
class Image;
class Label;

class UIViewTaskMainItem : public Component {
public:
    void Init(const task::TaskAdventure& info);
    void Describe(Schema& schema) const override;

private:
    void ShowRewards(const task::TaskReward& reward);
    void ShowFinished(bool finished);

    Handle<AnimationPlayer> anim;
    Handle<Label> textBossName, textHeroName;
    Handle<UIList> rewardList;
    Handle<Image> imgPro;
    Handle<Node> backUnfinish, backfinish, unfinish, finish;
    Handle<UISelectorItem> item;
};
