#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/gl/Functions.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/rehearsal/Recipe.h"

namespace Engine::gl::Rehearsal {

/// Where a thread of the rehearsal makes its draws: the objects that it makes once and draws with every time, on its
/// own context, which must be current.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Makes the draw on a small target of its own, and waits for the driver to finish it.
    void Draw(const Recipe& recipe);

private:
    struct OwnTarget {
        GLuint framebuffer = 0;
        std::array<GLuint, 2> storage{};
    };
    struct Layout {
        GLuint vertexArray = 0;
        std::vector<GLuint> buffers;
    };

    static GLuint Make(const Program::Text& text);
    void BindTarget(const Recipe& recipe);
    GLuint LaidOut(const std::vector<Attribute>& attributes);
    static void Bind(const Picture& picture, GLuint texture);
    static void SetState(const Recipe& recipe);

    static constexpr GLsizeiptr bufferSize = 4096;
    GLuint indexBuffer = 0;
    std::map<std::string, Layout> layouts;
    std::map<std::tuple<GLint, GLint, GLint>, OwnTarget> targets;
};

}  // namespace Engine::gl::Rehearsal
