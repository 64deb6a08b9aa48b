// Coins, the children of its node, that burst out and then fly to a counter.
#pragma once

#include "platform/scene/Component.h"

class Animator;

class CoinAnim : public Component {
public:
    // Where the coins fly. The counter is seldom below this node, so the screen that owns both usually sets it.
    Handle<Node> target;

    void Play();

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    Routine FlyToTarget();

    Handle<Animator> anim;  // with the state "CoinAnim"; the one on this node unless another is bound
};
