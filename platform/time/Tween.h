// Tweens: a value of a node that glides to a goal over time. A tween ends with its target.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Math.h"
#include "platform/base/Object.h"

class Graphic;
class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

float Eased(Ease ease, float share);

// Refers to a running tween; every call on one that has ended does nothing.
// A tween reads its starting value when it first moves, after its delay.
class Tween {
public:
    Tween() = default;

    static Tween Move(Node& node, Vec2 anchoredPosition, float seconds);
    static Tween MoveLocal(Node& node, Vec2 localPosition, float seconds);
    static Tween MoveWorld(Node& node, Vec2 worldPosition, float seconds);
    static Tween Scale(Node& node, Vec2 scale, float seconds);
    static Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2(scale), seconds); }
    static Tween Rotate(Node& node, float degrees, float seconds);
    // About the vertical axis, as a card is turned over.
    static Tween RotateY(Node& node, float degrees, float seconds);
    // The alpha of the node and all below it.
    static Tween Fade(Node& node, float alpha, float seconds);
    static Tween Tint(Graphic& graphic, Color color, float seconds);
    // Swings the anchored position `vibrato` times a second, less and less far, and leaves it where it was. Each swing
    // heads back the way the last one came, turned by up to `randomness` degrees; `strength` scales each axis.
    static Tween Shake(Node& node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
    // Calls `apply` with the eased share of the way, from 0 to 1.
    static Tween Custom(Node& target, float seconds, std::function<void(float)> apply);

    // Killing a tween leaves the value where it is and never completes it.
    static void Kill(const Node& target);
    static void KillUnder(const Node& root);
    static void KillAll();
    static bool IsTweening(const Node& target);
    static void StepAll(float seconds);

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;  // OutQuad unless set
    // Runs it `count` times, for ever when negative; with `yoyo` every other run goes backwards.
    Tween SetLoops(int count, bool yoyo = false) const;
    // `action` is skipped when `owner` has ended by then.
    Tween OnComplete(const Object* owner, std::function<void()> action) const;
    void Pause() const;
    void Resume() const;
    void Kill() const;
    bool running() const;

private:
    struct State;
    static std::vector<std::shared_ptr<State>>& all();

    std::weak_ptr<State> _state;
};
