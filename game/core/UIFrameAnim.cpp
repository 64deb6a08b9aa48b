/*
 * Gathers time in OnUpdate and, each time an interval has passed, shows the sprite at _index and
 * moves on to the next.
 */
#include "game/core/UIFrameAnim.h"

#include "platform/template/Schema.h"
#include "platform/ui/Image.h"

void UIFrameAnim::OnCreate() {
    _img = node().Get<Image>();
    _interval = 1.f / static_cast<float>(std::max(frame, 1));  // a frame rate of 0 would divide by zero
    if (!_img || textures.empty()) return SetEnabled(false);
    if (!playOnAwake) return;
    isPlaying = true;
    ShowFrame();
}

void UIFrameAnim::Play() {
    SetActive(true);
    _index = 0;
    isPlaying = true;
    ShowFrame();
}

void UIFrameAnim::OnUpdate(float deltaTime) {
    if (!isPlaying) return;
    _timeAcc += deltaTime;
    if (_timeAcc < _interval) return;
    // The surplus is dropped, so an update shows one picture at most: after a pause of 0.5 seconds
    // at 12 a second the sequence runs late and skips nothing.
    _timeAcc = 0;
    ShowFrame();
    Advance();
}

void UIFrameAnim::ShowFrame() {
    if (!_img || _index >= textures.size()) return;
    _img->SetSprite(textures[_index]);
    if (autoNativeSize) _img->SetNativeSize();
}

void UIFrameAnim::Advance() {
    if (++_index < textures.size()) return;
    if (loop) {
        _index = 0;
    } else {
        // _index stays past the end, at 3 for three textures, until Play sets it back to 0.
        isPlaying = false;
        if (autoDisable) SetActive(false);
    }
    onFinished.Raise();
}

void UIFrameAnim::Describe(Schema& schema) const {
    BIND_VALUES(textures, frame, loop, playOnAwake, autoDisable, autoNativeSize);
    BIND_SIGNALS(onFinished);
}
