// The splash of a rune that takes effect.
#pragma once

#include "platform/scene/Component.h"

class Image;
class UIFrameAnim;

class ViewRuneTrigger : public Component {
public:
    // Ignored while the last splash is still showing.
    void Play(int runeId);
    void Close();

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    Handle<Image> icon;
    Handle<UIFrameAnim> anim;
};
