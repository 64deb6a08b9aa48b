// The base of plain process-wide singletons, each made on first use.
#pragma once

#include <memory>
#include <mutex>

#include "platform/base/Object.h"

namespace Framework {

template <class T>
class SingletonTemplate : public Object {
public:
    static T& inst() {
        if (!_inst) {
            const std::lock_guard lock(lockObject);
            if (!_inst) _inst = new T;
        }
        return *_inst;
    }

    // Ends the instance at once and frees it at the end of the frame; the next inst() makes a fresh one.
    static void DropInstance() {
        if (!_inst) return;
        static_cast<SingletonTemplate*>(_inst)->EndLife();
        Retire(std::unique_ptr<Object>(std::exchange(_inst, nullptr)));
    }

private:
    static inline std::mutex lockObject;
    static inline T* _inst = nullptr;
};

}  // namespace Framework

using Framework::SingletonTemplate;
