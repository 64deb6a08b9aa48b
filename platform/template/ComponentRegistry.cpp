/*
 * Maps class names to component classes that are created on registration and then stay for good.
 * Each class makes its sample instance when first asked, and its schema by letting that sample
 * describe itself. Since neither is ever rebuilt, blueprints can keep plain pointers to classes
 * and to entries of their schemas.
 */
#include "platform/template/ComponentRegistry.h"

#include <map>

#include "platform/template/Schema.h"

namespace {

using Classes = std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>>;

Classes& TheClasses() {
    // Never deleted, so it can still be used while other statics are being destroyed.
    static auto* classes = new Classes;
    return *classes;
}

}  // namespace

ComponentClass::ComponentClass(std::string name, Factory make) : _name(std::move(name)), _make(make) {}

// Deleting the schema needs its full type, which is included here.
ComponentClass::~ComponentClass() = default;

void ComponentClass::Register(const std::type_info& type, Factory make) {
    const std::string& name = ClassName(type);
    // The first registration of a name stays, and pointers to it remain valid.
    if (auto& entry = TheClasses()[name]; !entry) entry.reset(new ComponentClass(name, make));
}

const ComponentClass* ComponentClass::Find(std::string_view name) {
    const auto found = TheClasses().find(name);
    return found == TheClasses().end() ? nullptr : found->second.get();
}

std::vector<const ComponentClass*> ComponentClass::All() {
    std::vector<const ComponentClass*> all;
    for (const auto& [name, type] : TheClasses()) all.push_back(type.get());
    return all;
}

const Component& ComponentClass::sample() const {
    if (!_sample) _sample = Make();
    return *_sample;
}

const Schema& ComponentClass::schema() const {
    if (!_schema) {
        _schema = std::make_unique<Schema>();
        sample().Describe(*_schema);
    }
    return *_schema;
}
