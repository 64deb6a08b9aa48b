// Hands out idle objects, the oldest first, and makes new ones when it has none. T is a pointer or a handle.
#pragma once

#include <deque>
#include <functional>

#include "platform/base/Log.h"

namespace Framework {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Generate() = 0;
    virtual void Release(T obj) = 0;
};

template <class T>
class ObjectPool : public IFactory<T> {
public:
    // `count` is only a hint of how many will be idle at once; none is made in advance.
    ObjectPool(int /*count*/, std::function<T()> generate, std::function<void(T&)> release = {})
        : _generateMethod(std::move(generate)), _releaseMethod(std::move(release)) {
        if (!_generateMethod) Log::Error("生成函数不能为空");
    }

    int Count() const { return static_cast<int>(_poolQueue.size()); }

    T Generate() override {
        if (_poolQueue.empty()) return _generateMethod ? _generateMethod() : T();
        T oldest = std::move(_poolQueue.front());
        _poolQueue.pop_front();
        return oldest;
    }

    void Release(T obj) override {
        if (!obj) return;
        if (_releaseMethod) _releaseMethod(obj);
        _poolQueue.push_back(std::move(obj));
    }

private:
    std::deque<T> _poolQueue;
    std::function<T()> _generateMethod;
    std::function<void(T&)> _releaseMethod;
};

}  // namespace Framework

using Framework::ObjectPool;
