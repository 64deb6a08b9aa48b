// Two small functions over scene objects.
#pragma once

#include "platform/scene/Node.h"

namespace Framework::GameObjectEx {

template <class T>
T& GetOrAddComponent(Node& object) {
    return object.GetOrAdd<T>();
}

// Passing true down the recursion carries the layer to the whole subtree; with includeChildren
// false only this node changes.
inline void SetLayer(Node& transform, const std::string& layer, bool includeChildren) {
    transform.SetLayer(layer);
    if (!includeChildren) return;
    for (Node* child : transform.children()) SetLayer(*child, layer, true);
}

}  // namespace Framework::GameObjectEx
