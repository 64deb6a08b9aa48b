// A hero for whom an area holds a challenge: its reward, or the mark that it is done.
#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;

class ChallengeHeroItem : public Component {
public:
    void Init(int heroId, bool isDone, int gold, std::function<void()> onClick);
    void Describe(Schema& schema) const override;

private:
    Handle<Image> Icon;
    Handle<Node> Finish, Gold, Lock;
    Handle<Label> Text_Gold;
};
