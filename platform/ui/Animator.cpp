/*
 * Plays key-frame states read from markup. Describe registers a parser that turns each state
 * element into a constant State, shared by the animators it is applied to. OnCreate reports
 * targets it cannot find and starts the autoplay states; Play picks a state by name, OnUpdate
 * advances its clock, and ShowAt writes the value of each track to its node. Targets are looked up
 * anew on each showing, and missing ones are skipped.
 */
#include "platform/ui/Animator.h"

#include <cmath>
#include <stdexcept>

#include "platform/template/Markup.h"
#include "platform/template/Schema.h"
#include "platform/time/Tween.h"

struct Animator::Track {
    // ParseState casts a name's position in its list to this enum, so both must keep the same
    // order. The ease names depend on the order of Ease in the same way.
    enum Property { X, Y, Scale, Rotation, RotationY, Alpha };
    struct Key {
        float time, value;
    };

    float ValueAt(float time) const {
        // Finds the first key later than `time`, so keys have to be written in rising order.
        // Before the first key and after the last, the nearest value holds. Two keys at the same
        // time make a jump.
        const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        // The earlier key is at or before `time` and the later one after it, so the span is above
        // zero. With keys 0:0 and 0.6:80 and the ease "out", 0.3 is halfway, which eases to 0.75
        // and gives 60.
        return Lerp(next[-1].value, next->value, Eased(ease, Share(time - next[-1].time, next->time - next[-1].time)));
    }

    void Apply(Node& node, float value) const {
        switch (property) {
            // Keeps the other coordinate as it is, so that an x and a y track can move the same
            // node together.
            case X: return node.SetAnchoredPosition({value, node.anchoredPosition().y});
            case Y: return node.SetAnchoredPosition({node.anchoredPosition().x, value});
            case Scale: return node.SetScale(value);
            case Rotation: return node.SetRotation(value);
            case RotationY: return node.SetRotationY(value);
            case Alpha: return node.SetAlpha(value);
        }
    }

    std::string target;
    Property property;
    Ease ease;
    std::vector<Key> keys;
};

struct Animator::State {
    std::string name;
    bool autoplay, loop;
    float duration = 0;
    std::vector<Track> tracks;
};

Animator::State Animator::ParseState(const Markup& element, const Theme& theme) {
    State state{element.Get("name"), ParseValue<bool>(element.Get("autoplay", "false"), theme),
                ParseValue<bool>(element.Get("loop", "false"), theme)};
    for (const Markup& line : element.children) {
        Track track{line.Get("target"),
                    static_cast<Track::Property>(
                        ParseChoice(line.Get("property"), {"x", "y", "scale", "rotation", "rotationY", "alpha"})),
                    static_cast<Ease>(
                        ParseChoice(line.Get("ease", "linear"), {"linear", "in", "out", "in-out", "sine", "back"}))};
        const std::string keys = line.Get("keys");
        for (const auto key : SplitWords(keys)) {
            const auto pair = SplitWords(key, ':');
            if (pair.size() != 2) throw std::invalid_argument(Format("the key \"{0}\" is not time:value", key));
            track.keys.push_back({ParseValue<float>(pair[0], theme), ParseValue<float>(pair[1], theme)});
            // The state lasts until the latest key of all its tracks; shorter tracks hold their
            // last value meanwhile.
            state.duration = std::max(state.duration, track.keys.back().time);
        }
        // ValueAt reads the first and last key without a check, so no track may be empty.
        if (track.keys.empty()) throw std::invalid_argument("a track without keys");
        state.tracks.push_back(std::move(track));
    }
    return state;
}

void Animator::Describe(Schema& schema) const {
    schema.Element("state", [](const Markup& element, const Theme& theme) -> Schema::Setter {
        return [state = std::make_shared<const State>(ParseState(element, theme))](Component& owner) {
            static_cast<Animator&>(owner)._states.push_back(state);
        };
    });
}

void Animator::OnCreate() {
    for (const auto& state : _states) {
        for (const Track& track : state->tracks)
            if (!track.target.empty() && !node().Find(track.target))
                Log::Error("{0} has no \"{1}\" to animate", node().path(), track.target);
        // Where several states autoplay, the last one goes on playing, as each Play replaces the
        // one before.
        if (state->autoplay) Play(state->name);
    }
}

void Animator::Play(std::string_view name) {
    const auto state =
        std::find_if(_states.begin(), _states.end(), [name](const auto& each) { return each->name == name; });
    if (state == _states.end()) return Log::Error("{0} has no state \"{1}\"", node().path(), name);
    // Stays valid while `_states` grows, since the states live on the heap and only the pointers
    // to them move.
    _current = state->get();
    _time = 0;
    ShowAt(0);
}

float Animator::normalizedTime() const { return _current && _current->duration > 0 ? _time / _current->duration : 1; }

void Animator::OnUpdate(float deltaTime) {
    if (!_current || _current->duration <= 0 || (!_current->loop && _time >= _current->duration)) return;
    _time += deltaTime;
    // `_time` itself is not wrapped, so normalizedTime can count the loops. Without a loop, the
    // update that passes the end still shows the last keys, and the next one returns above.
    ShowAt(_current->loop ? std::fmod(_time, _current->duration) : _time);
}

void Animator::ShowAt(float time) const {
    for (const Track& track : _current->tracks)
        if (Node* target = track.target.empty() ? &node() : node().Find(track.target))
            track.Apply(*target, track.ValueAt(time));
}
