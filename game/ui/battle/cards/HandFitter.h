// Shrinks the row of cards below it while that is crowded, so that no card covers another one's text.
#pragma once

#include "platform/scene/Node.h"

class CustomHorizontalLayoutGroup;

class HandFitter : public Component {
public:
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void OnStart() override { Fit(false); }
    void OnUpdate(float) override;

private:
    void Fit(bool smooth);

    Handle<CustomHorizontalLayoutGroup> row;
    float smallest = 1;  // the scale below which the cards overlap after all
    Vec2 fixedPoint{0};  // what stays in its place
    float _room = 0;
    int _fittedCount = 0;
};
