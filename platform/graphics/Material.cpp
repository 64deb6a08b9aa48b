/*
 * Looks properties up by name in a plain list, which keeps the order in which they were first set.
 * Set counts the shared revision up only for a new property or a different value.
 */
#include "platform/graphics/Material.h"

#include "platform/assets/Assets.h"

namespace {

template <class T>
T ValueOr(const std::vector<Material::Property>& properties, std::string_view name, T fallback) {
    const auto property = std::ranges::find(properties, name, &Material::Property::name);
    // A property of the other type counts as missing: GetFloat on a colour gives 0.
    const T* value = property == properties.end() ? nullptr : std::get_if<T>(&property->value);
    return value ? *value : fallback;
}

}  // namespace

ShaderPtr Shader::Decode(const AssetData& data) { return std::make_shared<Shader>(data.path, data.bytes); }

float Material::GetFloat(std::string_view name) const { return ValueOr(_properties, name, 0.f); }

Color Material::GetColor(std::string_view name) const { return ValueOr(_properties, name, Color::clear); }

void Material::Set(std::string_view name, std::variant<float, Color> value) {
    const auto property = std::ranges::find(_properties, name, &Property::name);
    // A new property counts as a change even when its value is 0.
    if (property == _properties.end())
        _properties.push_back({std::string(name), value});
    else if (property->value != value)
        property->value = value;
    else
        return;
    ++_revision;
}
