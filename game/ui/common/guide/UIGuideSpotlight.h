// Keeps its node on controls of another screen, wherever the window's shape and their layout put them.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Node.h"

class UIGuideSpotlight : public Component {
public:
    // One or more paths. Each is a screen's class and then names of nodes, each at any depth below the one before, and
    // stands for every shown node that it fits; "first" is the first shown child.
    std::string target;
    float delay = 0;  // seconds that the screen needs to come to rest

    Event<bool> onLit;  // it has found its target ready for the player, or lost it again

    // While it is not lit, its node has no size.
    bool lit() const { return _lit; }
    // The point of the target that is nearest to that point of the screen; the node is a little larger.
    Vec2 NearestOnTarget(Vec2 point) const;

    void Describe(Schema& schema) const override;

protected:
    void OnStart() override { OnUpdate(0); }
    void OnUpdate(float deltaTime) override;

private:
    void FindTargets();
    void Enclose();
    void SetLit(bool lit);

    std::vector<Handle<Node>> _targets;
    Rect _onScreen;
    float _age = 0, _missedFor = 0;
    bool _lit = false;
};
