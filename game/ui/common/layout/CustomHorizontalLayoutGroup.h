// A row of cards: centred while they fit, overlapping when they do not, and hung from the top edge.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/Tween.h"

class CustomHorizontalLayoutGroup : public Component {
public:
    float horizontalSpace = 0;

    // Also runs by itself, smoothly, in the frame after the number of children has changed.
    void SetLayoutHorizontal(bool smooth);
    void Describe(Schema& schema) const override;

protected:
    void OnUpdate(float) override;

private:
    void Place(Node& child, float x, bool smooth);

    int _lastChildCount = 0;
    std::vector<Tween> _tracker;  // the moves of the last pass, which the next one overrules
};
