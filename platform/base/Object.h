// Lifetime: things that can end before their memory is freed, and weak references to them.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

// Tells whether an Object is still alive, also after its memory is gone.
class Lifetime {
public:
    Lifetime() = default;
    bool alive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> _alive;
};

// The base of whatever owns subscriptions, tweens and routines: they all end when it does. Main thread only.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    bool alive() const { return _alive; }
    const Lifetime& lifetime() const;

protected:
    // From here on handles to this object read empty and what it owns no longer runs.
    void EndLife();

private:
    mutable Lifetime _lifetime;  // made on first use: most nodes are never referred to
    bool _alive = true;
};

// Keeps an ended object's memory until FreeRetired, so that the code which ended it can still return through it.
void Retire(std::unique_ptr<Object> object);
// Called at the end of every frame.
void FreeRetired();

// The class's name without its namespace.
const std::string& ClassName(const std::type_info& type);

[[noreturn]] void ThrowEmptyHandle();

// A weak reference: it reads empty once its object has ended, and using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _lifetime(object ? object->lifetime() : Lifetime()) {}
    Handle(T& object) : Handle(&object) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.get()) {}

    T* get() const { return _lifetime.alive() ? _object : nullptr; }
    explicit operator bool() const { return _lifetime.alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.alive()) ThrowEmptyHandle();
        return *_object;
    }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};
