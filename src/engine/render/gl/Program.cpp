/*
 * Makes a linked program, from the bytes that ProgramStore kept if the driver takes them and from
 * the sources otherwise, then lists its active uniforms by name. Set looks locations up in that
 * list and writes to whichever program is current, so Use has to come first. The constructor notes
 * that it woke the compiler, and LetCompilerGo acts on that note and clears it.
 */
#include "engine/render/gl/Program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/render/gl/ProgramStore.h"

namespace Engine::gl {
namespace {

constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

using Message = std::array<GLchar, 2048>;

// A plain pointer, so that it is still there for the programs that are destroyed on the way out.
const Program* inUse = nullptr;
bool compilerAwake = false;

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_CUBE;
}

void Attach(GLuint program, GLenum stage, const std::string& text, std::string_view name) {
    const GLchar* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // While attached, the shader is merely flagged for deletion and goes once it is detached, so
    // nothing here is left to delete when the next line throws.
    glDeleteShader(shader);
    if (compiled == GL_FALSE) throw std::runtime_error(fmt::format("{}: {}", name, log.data()));
}

}  // namespace

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint id = program.Name();
    text = {fmt::format("{}{}", preamble, vertexSource), fmt::format("{}{}", preamble, fragmentSource), {}};
    Message message{};
    if (!ProgramStore::Load(id, text.vertex, text.fragment)) {
        compilerAwake = true;
        Attach(id, GL_VERTEX_SHADER, text.vertex, name);
        Attach(id, GL_FRAGMENT_SHADER, text.fragment, name);
        // The hint takes effect at the next link, so it has to come before it for Save to get its
        // bytes.
        glProgramParameteri(id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        glLinkProgram(id);
        // Once linked, the stages are not needed again, and the driver frees what it kept of their compiling when they
        // go.
        std::array<GLuint, 2> stages{};
        GLsizei stageCount = 0;
        glGetAttachedShaders(id, static_cast<GLsizei>(stages.size()), &stageCount, stages.data());
        for (GLsizei i = 0; i < stageCount; ++i) glDetachShader(id, stages[static_cast<std::size_t>(i)]);
        GLint linked = GL_FALSE;
        glGetProgramiv(id, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE) {
            glGetProgramInfoLog(id, message.size(), nullptr, message.data());
            throw std::runtime_error(fmt::format("{}: {}", name, message.data()));
        }
        ProgramStore::Save(id, text.vertex, text.fragment);
    }

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, i, message.size(), nullptr, &size, &type, message.data());
        // An array is listed by its first element: a vec4 a[4] is found under "a[0]". Members of
        // uniform blocks get location -1, which writes ignore.
        const GLint location = glGetUniformLocation(id, message.data());
        uniforms.emplace(message.data(), Uniform{location, type});
        if (IsSampler(type)) text.samplers.emplace_back(message.data(), location);
    }
}

Program::~Program() {
    // Without this, InUse would return a dangling pointer.
    if (inUse == this) inUse = nullptr;
}

const Program* Program::InUse() {
    return inUse;
}

void Program::LetCompilerGo() {
    if (std::exchange(compilerAwake, false)) glReleaseShaderCompiler();
}

void Program::Use() const {
    glUseProgram(program.Name());
    inUse = this;
}

GLint Program::Location(std::string_view name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? -1 : found->second.location;
}

}  // namespace Engine::gl
