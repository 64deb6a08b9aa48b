// A picture and a count among a bounty's rewards.
#pragma once

#include "game/ui/common/icons/Reward.h"
#include "platform/scene/Component.h"

class Image;
class Label;

class BountyRewardRow : public Component {
public:
    struct Entry {
        Reward reward;
        int count = 0;
    };

    // A bounty's pay, in diamonds, as the server pays it.
    static Reward Pay();

    void Init(const Entry& entry);
    void Describe(Schema& schema) const override;

private:
    Handle<Image> icon;
    Handle<Label> textCount;
};
