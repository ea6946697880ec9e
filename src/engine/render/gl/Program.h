#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

namespace Engine::gl {

/// A linked pair of shaders. The sources come without a version line or default precisions.
class Program {
public:
    struct Uniform {
        GLint location;
        GLenum type;
    };

    /// What a program was made from, whole, and where its samplers are: enough for another context to make it again.
    struct Text {
        std::string vertex;
        std::string fragment;
        std::vector<std::pair<std::string, GLint>> samplers;
    };

    /// Throws with `name` and the compiler's message if a source is faulty.
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The one of these that was put in use last, if it still is.
    static const Program* InUse();
    /// Lets the driver's compiler go if a program was compiled since it last did: it holds about 7 MB once woken, and
    /// takes about 5 ms to wake again. Once a frame.
    static void LetCompilerGo();

    void Use() const;
    GLuint Name() const { return program.Name(); }
    const Text& Source() const { return text; }
    const std::map<std::string, Uniform, std::less<>>& Uniforms() const { return uniforms; }

    /// These write to the program in use, and ignore a uniform that it lacks. A sampler takes its unit as an int.
    void Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }
    void Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }
    void Set(std::string_view name, Vector2 value) const { glUniform2fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vector3 value) const { glUniform3fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, Vector4 value) const { glUniform4fv(Location(name), 1, &value.x); }
    void Set(std::string_view name, const Matrix4& value) const {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Location(std::string_view name) const;

    Object program{Kind::Program};
    std::map<std::string, Uniform, std::less<>> uniforms;
    Text text;
};

}  // namespace Engine::gl
