// Plays named key-frame states that the template declares:
//
//     <state name="Rise" autoplay="true" loop="false">
//         <track target="text" property="y" keys="0:0 0.6:80" ease="out"/>
//     </state>
//
// A track moves x, y (anchored), scale, rotation, rotationY or alpha of the node at a path below, or of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Theme;
struct Markup;

class Animator : public Component {
public:
    // From the state's start, which shows at once. An unknown name is logged.
    void Play(std::string_view state);
    // How many times the state has run through: 1 or more once it has finished, and when none was played.
    float normalizedTime() const;

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Track;
    struct State;
    static State ParseState(const Markup& element, const Theme& theme);
    void ShowAt(float time) const;

    std::vector<std::shared_ptr<const State>> _states;
    const State* _current = nullptr;
    float _time = 0;
};
