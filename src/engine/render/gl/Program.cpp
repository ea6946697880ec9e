#include "engine/render/gl/Program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Engine::gl {
namespace {

constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

using Text = std::array<GLchar, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view source, std::string_view name) {
    const std::string text = fmt::format("{}{}", preamble, source);
    const GLchar* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Text log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (compiled == GL_FALSE) throw std::runtime_error(fmt::format("{}: {}", name, log.data()));
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint id = program.Name();
    Attach(id, GL_VERTEX_SHADER, vertexSource, name);
    Attach(id, GL_FRAGMENT_SHADER, fragmentSource, name);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    Text text{};
    if (linked == GL_FALSE) {
        glGetProgramInfoLog(id, text.size(), nullptr, text.data());
        throw std::runtime_error(fmt::format("{}: {}", name, text.data()));
    }

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, text.size(), nullptr, &size, &type, text.data());
        uniforms.emplace(text.data(), Uniform{glGetUniformLocation(id, text.data()), type});
    }
}

GLint Program::Location(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? -1 : found->second.location;
}

}  // namespace Engine::gl
