// Implemented by a component that sizes its node to its content or places its node's children.
#pragma once

#include "platform/scene/Node.h"

class Layout {
public:
    // Runs after the children have settled, whenever the node's size, its children or their sizes have changed.
    // It may move and resize nodes, but not add or remove any.
    virtual void Arrange() = 0;
    // Whether Arrange decides that length of `child`.
    virtual bool Sizes(const Node& /*child*/, Axis) const { return false; }

protected:
    ~Layout() = default;
};
