// The component classes that templates can name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

class ComponentClass {
public:
    using Factory = std::unique_ptr<Component> (*)();

    // Registering a class again is harmless.
    static void Register(const std::type_info& type, Factory make);
    // By its name without the namespace; null when unknown.
    static const ComponentClass* Find(std::string_view name);
    static std::vector<const ComponentClass*> All();

    ~ComponentClass();

    const std::string& name() const { return _name; }
    std::unique_ptr<Component> Make() const { return _make(); }
    // An instance that is on no node, to ask what the class is.
    const Component& sample() const;
    const Schema& schema() const;

private:
    ComponentClass(std::string name, Factory make);

    std::string _name;
    Factory _make;
    mutable std::unique_ptr<Component> _sample;
    mutable std::unique_ptr<Schema> _schema;
};

template <class... Classes>
void RegisterComponents() {
    (ComponentClass::Register(typeid(Classes), [] { return std::unique_ptr<Component>(new Classes); }), ...);
}
