// The numbers that float up from a fighter. One that has finished floating is used again.
#pragma once

#include <string>

#include "platform/scene/Node.h"

class Animator;

class FloatingNumbers : public Component {
public:
    // `state` names its animation in the template.
    void Show(const std::string& text, const std::string& state);
    // A big number is yellow and grows.
    void ShowDamage(const std::string& text, bool big);

    void Describe(Schema& schema) const override;

private:
    Animator& TakeNumber(const std::string& text);

    Handle<Node> itemPrefab;  // hidden; an animator with a label below it
    Vec2 stagger{0};          // between numbers that float at the same time
    std::vector<Handle<Animator>> _numbers;
};
