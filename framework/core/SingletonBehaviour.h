// The base of scene components that exist once. Whoever sets up the scene places them; inst() never makes one.
#pragma once

#include "platform/scene/Scene.h"

namespace Framework {

template <class T>
class SingletonBehaviour : public Component {
public:
    // Empty when the scene has none; the search is then repeated at the next call.
    static const Handle<T>& Find() {
        static Handle<T> _inst;
        if (!_inst) _inst = Scene::inst().root().template GetInChildren<T>();
        return _inst;
    }
    // Throws when the scene has none.
    static T& inst() { return *Find(); }
};

}  // namespace Framework

using Framework::SingletonBehaviour;
