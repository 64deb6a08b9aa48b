// The short turning of a page.
#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/scene/Component.h"

class Animator;

class PageAnim : public Component {
public:
    Event<> playout;  // the page has turned

    void Play();

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    void Finish();

    Handle<Animator> anim;  // the one on this node unless another is bound
    std::string aniName;    // the animator's state
};
