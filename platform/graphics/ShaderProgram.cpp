/*
 * Builds a GL program from the fixed vertex shader and a caller's fragment shader, which is placed
 * after a prelude that declares its inputs and Sample. The constructor compiles, fixes the
 * attribute locations, links, and then lists the uniforms that materials can set. Use makes the
 * program current and writes all those values again, so programs can be shared between materials.
 * Both need a current GL context.
 */
#include "platform/graphics/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <stdexcept>

#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"

namespace {

// In the order of ShaderProgram::Attribute, whose values are the locations.
constexpr const char* kAttributeNames[] = {"inPosition", "inUv", "inUv1", "inUv2", "inColor"};

// Pixels become clip coordinates from -1 to 1: on a screen 800 wide, x = 400 gives 0 and x = 800
// gives 1. Both have y pointing up, so nothing is flipped.
constexpr const char* kVertexSource = R"(
attribute vec2 inPosition, inUv, inUv1, inUv2;
attribute vec4 inColor;
uniform vec2 screenSize;
varying vec2 uv, uv1, uv2;
varying vec4 color;
void main() {
    uv = inUv;
    uv1 = inUv1;
    uv2 = inUv2;
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    gl_Position = vec4(inPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The extension must be requested before any declaration, so only preprocessor lines may precede
// this text. Shrunk takes four samples, a quarter of a pixel's step away along both axes; without
// derivatives it falls back to one. The closing #line makes error messages count from the caller's
// own first line.
constexpr const char* kFragmentPrelude = R"(
#extension GL_OES_standard_derivatives : enable
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;
varying vec2 uv, uv1, uv2;
varying vec4 color;
vec4 Sample(vec2 at) {
#if defined(SHRUNK) && defined(GL_OES_standard_derivatives)
    vec2 x = dFdx(at) * 0.25, y = dFdy(at) * 0.25;
    return 0.25 * (texture2D(_MainTex, at + x + y) + texture2D(_MainTex, at + x - y) +
                   texture2D(_MainTex, at - x + y) + texture2D(_MainTex, at - x - y));
#else
    return texture2D(_MainTex, at);
#endif
}
#line 1
)";

constexpr GLsizei kLongestMessage = 1024;

// Returns the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Stays empty on success, which is how the constructor tells whether there was a complaint.
    char message[kLongestMessage] = "";
    if (!compiled) glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives as long as it is attached, and goes with the
    // program.
    glDeleteShader(shader);
    return message;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view fragmentSource, Sampling sampling) : _name(glCreateProgram()) {
    const std::string defines = sampling == Sampling::Shrunk ? "#define SHRUNK\n" : "";
    std::string complaint = Attach(_name, GL_VERTEX_SHADER, kVertexSource);
    complaint += Attach(_name, GL_FRAGMENT_SHADER, defines + kFragmentPrelude + std::string(fragmentSource));
    // Bound locations take effect at linking, so this must come first.
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute)
        glBindAttribLocation(_name, attribute, kAttributeNames[attribute]);
    glLinkProgram(_name);

    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(_name, kLongestMessage, nullptr, message);
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(_name);
        throw std::runtime_error(complaint.empty() ? message : complaint);
    }
    // Locations exist only after linking, and are -1 for uniforms that the shader does not use.
    _screenSize = glGetUniformLocation(_name, "screenSize");
    _texelSize = glGetUniformLocation(_name, "_TexelSize");
    FindProperties();
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_name); }

void ShaderProgram::FindProperties() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[kLongestMessage] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, index, kLongestMessage, nullptr, &length, &type, name);
        // The types keep out the renderer's own uniforms, which are vec2 and a sampler. The
        // sampler keeps its initial value, texture unit 0.
        if (type == GL_FLOAT || type == GL_FLOAT_VEC4)
            _properties.push_back({name, glGetUniformLocation(_name, name), type == GL_FLOAT_VEC4});
    }
}

void ShaderProgram::Use(Vec2 screenSize, const Texture& texture, const Material* material) const {
    glUseProgram(_name);
    glUniform2f(_screenSize, screenSize.x, screenSize.y);
    // A texture of 256 by 128 gives 1/256 and 1/128.
    const Vec2 texel = 1.f / Vec2(texture.size());
    if (_texelSize >= 0) glUniform2f(_texelSize, texel.x, texel.y);

    // Materials share a program, so a property that this one leaves unset must not keep the last one's value.
    for (const Property& property : _properties) {
        // The type comes from the shader, so a value set with the other type reads as zero.
        if (property.isColor) {
            const Color value = material ? material->GetColor(property.name) : Color::clear;
            glUniform4f(property.location, value.r, value.g, value.b, value.a);
        } else {
            glUniform1f(property.location, material ? material->GetFloat(property.name) : 0.f);
        }
    }
}
