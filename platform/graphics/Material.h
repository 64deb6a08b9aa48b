// How quads are coloured: a fragment shader and the values of its properties.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Math.h"

struct AssetData;

// GLSL ES 1.0 that writes a premultiplied gl_FragColor. The renderer declares for it:
//     vec2 uv, uv1, uv2;  vec4 color (the vertex colour, premultiplied);
//     vec4 Sample(vec2), which reads sampler2D _MainTex (premultiplied);  vec2 _TexelSize
// It is compiled when first drawn; one that fails is logged once and draws as the default does.
struct Shader {
    std::string name;
    std::string source;

    static std::shared_ptr<const Shader> Decode(const AssetData& data);
};
using ShaderPtr = std::shared_ptr<const Shader>;

class Material {
public:
    struct Property {
        std::string name;
        std::variant<float, Color> value;
    };

    // A null shader is the default one.
    explicit Material(ShaderPtr shader) : _shader(std::move(shader)) {}

    // A property that is never set reads 0 in the shader. Colours arrive as they are, not premultiplied.
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    const ShaderPtr& shader() const { return _shader; }
    const std::vector<Property>& properties() const { return _properties; }

    // Grows whenever a property of any material really changes: the frame must then be drawn again.
    static uint64_t revision() { return _revision; }

private:
    void Set(std::string_view name, std::variant<float, Color> value);

    static inline uint64_t _revision = 0;
    ShaderPtr _shader;
    std::vector<Property> _properties;
};

// Null is the default material: the texture times the vertex colour.
using MaterialPtr = std::shared_ptr<Material>;
