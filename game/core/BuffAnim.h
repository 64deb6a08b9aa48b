// The splash, and then the rising label, that announce a token which a side of the battle has received.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

class AnimationPlayer;
class Image;
class Label;
struct TokenConfigItem;

class BuffAnim : public Component {
public:
    // `anim` is the path of the splash's template.
    void Play(const TokenConfigItem& token, const std::string& anim);

    void Describe(Schema& schema) const override;

private:
    Routine RaiseLabel();

    Handle<AnimationPlayer> animPlayer;
    Handle<Node> target;  // the height to which the label rises
    Handle<Image> icon;
    Handle<Label> buffName;
    Handle<Node> gameObj;  // holds the icon and the name
    std::optional<float> startPosY;
};
