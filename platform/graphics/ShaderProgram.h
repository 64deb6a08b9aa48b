// A fragment shader compiled and linked with the renderer's one vertex shader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

class Material;
class Texture;

class ShaderProgram {
public:
    enum Attribute { kPosition, kUv, kUv1, kUv2, kColor, kAttributeCount };
    // Shrunk averages several samples, for a picture drawn so small that one sample a pixel would sparkle.
    enum class Sampling { Plain, Shrunk };

    // Throws std::runtime_error with the compiler's message.
    ShaderProgram(std::string_view fragmentSource, Sampling sampling);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // Makes it current, with the material's properties (null: all zero).
    void Use(Vec2 screenSize, const Texture& texture, const Material* material) const;

private:
    struct Property {
        std::string name;
        int location;
        bool isColor;
    };
    void FindProperties();

    unsigned _name = 0;
    int _screenSize = -1;
    int _texelSize = -1;
    std::vector<Property> _properties;
};
