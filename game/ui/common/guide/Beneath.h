// What lies under a layer of the tutorial that passes the pointer on.
#pragma once

#include <vector>

#include "platform/scene/Node.h"

// Front to back, what the pointer would hit at that point but for `layer` and its masks. Only the front screen counts:
// what a popup covers stays out of reach.
std::vector<Handle<Node>> HitsBeneath(const Node& layer, Vec2 point);
