// The reveal over the box screen: the box shakes, floods with light and bursts, and the runes are shown.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Animator;
class Image;
class UIFrameAnim;

class BoxLight : public Component {
public:
    // An empty `iconPath` keeps the picture of the last reveal.
    void Begin(const std::vector<int>& ids, const std::string& iconPath);
    void Describe(Schema& schema) const override;

private:
    Routine Reveal();
    void ShowBox(bool shown);

    Handle<Image> icon;
    Handle<Animator> animator;
    Handle<UIFrameAnim> anim;

    std::vector<int> _ids;
};
