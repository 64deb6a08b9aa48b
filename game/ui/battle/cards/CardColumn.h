// A column of cards hung from the top edge, overlapping when they do not fit. Cards glide to their places.
#pragma once

#include "platform/scene/Layout.h"

class CardColumn : public Component, public Layout {
public:
    void Arrange() override;
    void Describe(Schema& schema) const override;

protected:
    void OnStart() override;
    void OnEnable() override { node().MarkLayoutDirty(); }

private:
    float spacing = 0;
    bool _glides = false;  // the cards that it starts with are simply there
};
