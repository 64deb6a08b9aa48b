// The hole over a hand card: it passes a drag on to that card, and ends the step when the card has been played.
#pragma once

#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/PointerHandler.h"

class UIGuideStep;

class UIGuideDrag : public Component, public PointerHandler {
public:
    int index = 0;  // the card's position in the hand

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Describe(Schema& schema) const override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Handle<Node> gesture;  // shows the movement, until the player makes it
    Handle<UIGuideStep> _step;
    // Those that took the drag get all of it, also over the mask, where a card would otherwise be left hanging.
    std::vector<Handle<Node>> _dragged;
};
