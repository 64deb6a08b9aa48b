// Plays a sequence of pictures on the image of its node.
#pragma once

#include <vector>

#include "platform/base/Event.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Component.h"

class Image;

class UIFrameAnim : public Component {
public:
    Event<> onFinished;  // whenever the last frame has been shown, also in a loop

    std::vector<SpritePtr> textures;
    int frame = 12;  // a second
    bool loop = true;
    bool playOnAwake = true;
    bool autoDisable = false;  // hides the node at the end
    bool isPlaying = false;
    bool autoNativeSize = false;

    // Shows the node and starts from the first frame.
    void Play();
    // The current frame stays.
    void Stop() { isPlaying = false; }

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    void ShowFrame();
    void Advance();

    float _interval = 0;
    float _timeAcc = 0;
    size_t _index = 0;
    Handle<Image> _img;
};
