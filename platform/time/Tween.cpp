/*
 * Changes values over time by calling a function with an eased share of the way. The factories all
 * end in Custom, which lists a State that owns this function and hands back a weak reference to
 * it; the setters then write to that state, and its next step reads what they wrote. StepAll
 * advances the listed states and drops the ended ones. An empty target is the one mark of an ended
 * tween, whether it completed, was killed, failed or lost its node.
 */
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTolerance = 1e-4f;
constexpr float kFullTurn = 360;  // degrees

// Every shake takes its own ways, and a run of the game the same ones as the last, so that tests repeat.
float Roll(float low, float high) {
    static std::minstd_rand dice;
    // Equal bounds, as from a randomness of 0, give `low` without using up a number.
    return low < high ? std::uniform_real_distribution<float>(low, high)(dice) : low;
}

template <class Value, class Getter, class Setter>
Tween Glide(Node& node, Value goal, float seconds, Getter get, Setter set) {
    // `start` is kept between calls and read once, so every loop sets out from the same value.
    // Holding the node by reference works because State::Step returns before it calls `apply` when
    // the target is gone.
    return Tween::Custom(node, seconds, [=, &node, start = std::optional<Value>()](float share) mutable {
        if (!start) start = std::invoke(get, node);
        // The last call sets the goal itself, free of the rounding that an interpolation could
        // leave.
        std::invoke(set, node, share == 1 ? goal : Lerp(*start, goal, share));
    });
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        // Goes past the goal and comes back: t = 0.5 gives 1 - 0.25 * (1.35079 - 1.70158), about
        // 1.088.
        case Ease::OutBack: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    }
    return t;
}

struct Tween::State {
    void Step(float seconds) {
        // Time spent paused is not added to `elapsed`, so a pause holds up the delay as well.
        if (!target || paused) return;
        elapsed += seconds;
        if (elapsed < delay) return;
        // The whole part counts finished runs and the fraction is the way through the current one.
        // With a delay of 1 and a duration of 0.5, an `elapsed` of 1.7 gives about 1.4: the second
        // run, 0.4 of the way, or 0.6 when yoyo turns it round. The tolerance lets a run end on
        // time when the frame times add up to slightly too little.
        const float runs = duration > 0 ? (elapsed - delay + kTolerance) / duration : INFINITY;
        // Without a duration `runs` is infinite and has no usable fraction, so even an endless
        // tween completes here. A loop count of 0 completes on the first step after the delay.
        if (loops < 0 ? duration <= 0 : runs >= static_cast<float>(loops)) return Complete();
        const float share = runs - std::floor(runs);
        const bool backwards = yoyo && static_cast<int>(runs) % 2 == 1;
        apply(Eased(ease, backwards ? 1 - share : share));
    }

    void Complete() {
        // Emptied first, so that `completion` already sees this tween as ended and may start
        // another on the same node.
        target = nullptr;
        // With yoyo an even number of runs ends back at the start: 2 loops finish at 0, 3 at 1.
        apply(yoyo && loops % 2 == 0 ? 0 : 1);
        if (completionOwner.alive()) completion();
    }

    Handle<Node> target;  // empty once the tween has ended
    float duration = 0;
    std::function<void(float)> apply;
    float delay = 0;
    // Counts from the first step and includes the delay.
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool yoyo = false;
    bool paused = false;
    Lifetime completionOwner;
    std::function<void()> completion;
};

std::vector<std::shared_ptr<Tween::State>>& Tween::all() {
    static auto* tweens = new std::vector<std::shared_ptr<State>>;
    return *tweens;
}

Tween Tween::Custom(Node& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween._state = all().emplace_back(std::make_shared<State>(State{target, seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Move(Node& node, Vec2 position, float seconds) {
    return Glide(node, position, seconds, &Node::anchoredPosition, &Node::SetAnchoredPosition);
}

Tween Tween::MoveLocal(Node& node, Vec2 position, float seconds) {
    return Glide(node, position, seconds, &Node::localPosition, &Node::SetLocalPosition);
}

Tween Tween::MoveWorld(Node& node, Vec2 position, float seconds) {
    return Glide(node, position, seconds, &Node::worldPosition, &Node::SetWorldPosition);
}

Tween Tween::Scale(Node& node, Vec2 scale, float seconds) {
    return Glide(node, scale, seconds, &Node::scale, [](Node& target, Vec2 value) { target.SetScale(value); });
}

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
    return Glide(node, degrees, seconds, &Node::rotation, &Node::SetRotation);
}

Tween Tween::RotateY(Node& node, float degrees, float seconds) {
    return Glide(node, degrees, seconds, &Node::rotationY, &Node::SetRotationY);
}

Tween Tween::Fade(Node& node, float alpha, float seconds) {
    return Glide(node, alpha, seconds, &Node::alpha, &Node::SetAlpha);
}

Tween Tween::Tint(Graphic& graphic, Color color, float seconds) {
    // The target of the tween is the graphic's node, so Kill and IsTweening on that node cover a
    // tint too.
    const Handle<Graphic> handle = graphic;
    return Glide(
        graphic.node(), color, seconds, [handle](Node&) { return handle->color(); },
        [handle](Node&, Color value) { handle->SetColor(value); });
}

Tween Tween::Shake(Node& node, Vec2 strength, float seconds, int vibrato, float randomness) {
    // The far point of every swing, each nearer than the last, and then the resting place.
    const int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
    std::vector<Vec2> points;
    float degrees = Roll(0, kFullTurn);
    // A vibrato of 10 over 0.5 s makes 5 swings: four far points at 1, 0.8, 0.6 and 0.4 of the
    // strength, then the way back to rest.
    for (int swing = 0; swing + 1 < swings; ++swing) {
        if (swing > 0) degrees += kFullTurn / 2 + Roll(-randomness, randomness);
        const float radians = degrees * kPi / (kFullTurn / 2);
        const float reach = static_cast<float>(swings - swing) / static_cast<float>(swings);
        points.push_back(strength * Vec2(std::cos(radians), std::sin(radians)) * reach);
    }
    points.push_back(Vec2(0));

    // It adds and takes back its own offset, so shakes that overlap still end at the resting place.
    const auto move = [=, &node, offset = Vec2(0)](float share) mutable {
        const float along = share * static_cast<float>(swings);
        // With 5 swings a share of 0.5 gives 2.5: halfway from points[1] to points[2]. A share of
        // 1 would give 5, one past the last point, hence the limit.
        const int leg = std::min(static_cast<int>(along), swings - 1);
        const Vec2 from = leg == 0 ? Vec2(0) : points[leg - 1];
        const Vec2 next = share >= 1 ? Vec2(0) : Lerp(from, points[leg], along - static_cast<float>(leg));
        node.SetAnchoredPosition(node.anchoredPosition() - offset + next);
        offset = next;
    };
    // Linear, so that every swing takes equally long; the default ease would rush the first ones
    // and drag out the last.
    return Custom(node, seconds, move).SetEase(Ease::Linear);
}

void Tween::Kill(const Node& target) {
    for (const auto& state : all())
        if (state->target.get() == &target) state->target = nullptr;
}

void Tween::KillUnder(const Node& root) {
    for (const auto& state : all())
        if (state->target && state->target->IsWithin(root)) state->target = nullptr;
}

void Tween::KillAll() {
    for (const auto& state : all()) state->target = nullptr;
}

bool Tween::IsTweening(const Node& target) {
    return std::any_of(all().begin(), all().end(), [&](const auto& state) { return state->target.get() == &target; });
}

void Tween::StepAll(float seconds) {
    // Those that a completion starts first move in the next frame.
    for (size_t i = 0, count = all().size(); i < count; ++i) {
        // The reference stays good when `apply` or a completion adds tweens: the list may move its
        // pointers, but the state stays where it is.
        State& state = *all()[i];
        // A failed step ends its tween, so that it does not fail again in every later frame.
        if (!Guarded("tween", [&] { state.Step(seconds); })) state.target = nullptr;
    }
    // States leave the list only here. Killing just empties their target, so it can be done from
    // within a step without shifting the indexes of the loop above.
    std::erase_if(all(), [](const auto& state) { return !state->target; });
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, bool yoyo) const {
    if (const auto state = _state.lock()) std::tie(state->loops, state->yoyo) = std::pair(count, yoyo);
    return *this;
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> action) const {
    if (const auto state = _state.lock()) {
        // `owner` must not be null. A second call replaces the earlier owner and action.
        state->completionOwner = owner->lifetime();
        state->completion = std::move(action);
    }
    return *this;
}

void Tween::Pause() const {
    if (const auto state = _state.lock()) state->paused = true;
}

void Tween::Resume() const {
    if (const auto state = _state.lock()) state->paused = false;
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->target = nullptr;
}

bool Tween::running() const {
    const auto state = _state.lock();
    // Also true while the tween is paused or waiting out its delay.
    return state && state->target;
}
