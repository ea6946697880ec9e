#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/Functions.h"
#include "engine/render/gl/Program.h"

/// What a rehearsal takes down of a draw: its program, pictures, vertex layout, target and state, as plain values.
namespace Engine::gl::Rehearsal {

/// The state that a draw leaves to the driver, read back in this order and set again in the same. A value counts only
/// while the switch beside it is on: the driver sees none of it otherwise.
enum Switch : std::size_t { Blend, DepthTest, StencilTest, CullFace, ScissorTest, PolygonOffset, Dither };
inline constexpr std::array switches{GL_BLEND,        GL_DEPTH_TEST,          GL_STENCIL_TEST, GL_CULL_FACE,
                                     GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_DITHER};
struct Read {
    GLenum name;
    std::optional<Switch> countsWith;
};
inline constexpr std::array values{Read{GL_BLEND_SRC_RGB, Blend},
                                   Read{GL_BLEND_DST_RGB, Blend},
                                   Read{GL_BLEND_SRC_ALPHA, Blend},
                                   Read{GL_BLEND_DST_ALPHA, Blend},
                                   Read{GL_BLEND_EQUATION_RGB, Blend},
                                   Read{GL_BLEND_EQUATION_ALPHA, Blend},
                                   Read{GL_DEPTH_FUNC, DepthTest},
                                   Read{GL_DEPTH_WRITEMASK, DepthTest},
                                   Read{GL_STENCIL_FUNC, StencilTest},
                                   Read{GL_STENCIL_REF, StencilTest},
                                   Read{GL_STENCIL_VALUE_MASK, StencilTest},
                                   Read{GL_STENCIL_FAIL, StencilTest},
                                   Read{GL_STENCIL_PASS_DEPTH_FAIL, StencilTest},
                                   Read{GL_STENCIL_PASS_DEPTH_PASS, StencilTest},
                                   Read{GL_STENCIL_WRITEMASK, StencilTest},
                                   Read{GL_STENCIL_BACK_FUNC, StencilTest},
                                   Read{GL_STENCIL_BACK_REF, StencilTest},
                                   Read{GL_STENCIL_BACK_VALUE_MASK, StencilTest},
                                   Read{GL_STENCIL_BACK_FAIL, StencilTest},
                                   Read{GL_STENCIL_BACK_PASS_DEPTH_FAIL, StencilTest},
                                   Read{GL_STENCIL_BACK_PASS_DEPTH_PASS, StencilTest},
                                   Read{GL_STENCIL_BACK_WRITEMASK, StencilTest},
                                   Read{GL_CULL_FACE_MODE, CullFace},
                                   Read{GL_FRONT_FACE, std::nullopt}};
enum Value : std::size_t {
    BlendSourceRgb,
    BlendDestinationRgb,
    BlendSourceAlpha,
    BlendDestinationAlpha,
    BlendEquationRgb,
    BlendEquationAlpha,
    DepthFunction,
    DepthWrite,
    StencilFront,
    StencilBack = StencilFront + 7,
    CullMode = StencilBack + 7,
    FrontFace,
};

/// A picture that a draw reads, as far as the driver's code for the draw depends on it.
struct Picture {
    GLint unit = 0;
    GLint format = GL_RGBA8;
    bool evenWidth = true;
    bool evenHeight = true;
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    GLint wrapS = GL_REPEAT;
    GLint wrapT = GL_REPEAT;
    GLint compareMode = GL_NONE;
    GLint compareFunction = GL_LEQUAL;
};

/// How a draw reads one attribute of its vertices: the driver prepares the reading of each layout apart.
struct Attribute {
    GLuint location = 0;
    GLint size = 4;
    GLint type = GL_FLOAT;
    GLint normalized = GL_FALSE;
    GLint integer = GL_FALSE;
    GLint stride = 0;
    GLintptr offset = 0;
    GLint divisor = 0;
    /// Which of the draw's buffers it reads, counted in the order of their first use.
    int buffer = 0;
};

/// What a thread needs to make a draw as the game will: plain values only, as it crosses to another thread.
struct Recipe {
    /// Its place among all that were handed over.
    int index = 0;
    /// Left once the draw is made, where runs remember what the driver has prepared (`ProgramStore::MarkFor`).
    std::string mark;
    Program::Text program;
    /// The unit that each sampler reads, by name.
    std::vector<std::pair<std::string, GLint>> units;
    std::vector<Picture> pictures;
    std::vector<Attribute> attributes;
    /// The formats of the target, none where it has no such part.
    GLint colorFormat = GL_NONE;
    GLint depthFormat = GL_NONE;
    GLint samples = 0;
    std::array<GLboolean, switches.size()> enabled{};
    std::array<GLint, values.size()> state{};
    std::array<GLboolean, 4> colorMask{};
    std::array<GLfloat, 2> polygonOffset{};
};

/// The draw about to be made with what is bound; nothing when the program in use is none of ours, or when the draw
/// goes to the window.
std::optional<Recipe> Capture();
/// Tells apart the draws that the driver prepares apart.
std::string KeyOf(const Recipe& recipe);
/// Tells apart the vertex layouts that the driver reads apart.
std::string KeyOf(const std::vector<Attribute>& attributes);

}  // namespace Engine::gl::Rehearsal
