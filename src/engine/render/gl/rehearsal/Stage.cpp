#include "engine/render/gl/rehearsal/Stage.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "engine/render/gl/ProgramStore.h"

namespace Engine::gl::Rehearsal {
namespace {

constexpr int side = 16;       // pixels of the threads' targets, and of their pictures with even sides
constexpr int otherSide = 12;  // pixels, for pictures whose sides are not powers of two

// Every other minifying filter reads smaller levels too, and a texture without them would be
// incomplete.
bool IsMipmapped(GLint filter) {
    return filter != GL_NEAREST && filter != GL_LINEAR;
}

}  // namespace

Stage::Stage() {
    glGenBuffers(1, &indexBuffer);
    constexpr std::array<GLuint, 3> indices{0, 1, 2};
    // This binding only serves the upload. The element buffer belongs to the vertex array, so
    // LaidOut binds it again for each one it makes.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices.data(), GL_STATIC_DRAW);
}

Stage::~Stage() {
    for (auto& [key, target] : targets) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteRenderbuffers(static_cast<GLsizei>(target.storage.size()), target.storage.data());
    }
    for (auto& [key, layout] : layouts) {
        // A buffer number whose attributes were all skipped in LaidOut is still 0 here; GL ignores
        // zeros when deleting.
        glDeleteBuffers(static_cast<GLsizei>(layout.buffers.size()), layout.buffers.data());
        glDeleteVertexArrays(1, &layout.vertexArray);
    }
    glDeleteBuffers(1, &indexBuffer);
}

void Stage::Draw(const Recipe& recipe) {
    const GLuint program = Make(recipe.program);
    // A program that does not link ends the draw before any texture is made, so there is nothing
    // to clean up.
    if (program == 0) return;
    BindTarget(recipe);
    std::vector<GLuint> textures(recipe.pictures.size());
    glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());
    for (std::size_t i = 0; i < textures.size(); ++i) Bind(recipe.pictures[i], textures[i]);
    // glUniform1i writes to the program in use, so this must come before the units are set.
    // Locations are looked up by name, as this program was linked separately from the recorded
    // one; a name that is not found gives -1, which GL ignores.
    glUseProgram(program);
    for (const auto& [name, unit] : recipe.units) glUniform1i(glGetUniformLocation(program, name.c_str()), unit);
    SetState(recipe);
    glBindVertexArray(LaidOut(recipe.attributes));
    // With an element buffer bound, the null pointer means offset 0 in it: the indices 0, 1 and 2.
    glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
    glFinish();
    // Unbound so that later changes to the element buffer binding cannot alter a kept vertex
    // array.
    glBindVertexArray(0);
    glUseProgram(0);
    // Deleting a bound texture also resets its unit to 0, so the next draw does not find this
    // one's pictures on units it leaves alone.
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    // GL puts off deleting a program that is in use, hence glUseProgram(0) above.
    glDeleteProgram(program);
}

// Tries the stored program first and compiles from the text only when Load fails, saving the
// result for next time. The caller owns the program returned; 0 means that linking failed. Compile
// errors are not asked for separately, since a shader that did not compile makes the link fail.
GLuint Stage::Make(const Program::Text& text) {
    const GLuint program = glCreateProgram();
    if (ProgramStore::Load(program, text.vertex, text.fragment)) return program;
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, &text.vertex}, std::pair{GL_FRAGMENT_SHADER, &text.fragment}}) {
        const GLuint shader = glCreateShader(stage);
        const GLchar* characters = source->c_str();
        glShaderSource(shader, 1, &characters, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This only marks the shader: it lives on while attached and goes with the program.
        glDeleteShader(shader);
    }
    // The hint takes effect at the next link, so it has to be set before glLinkProgram for Save to
    // have a binary to fetch.
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        ProgramStore::Save(program, text.vertex, text.fragment);
        return program;
    }
    glDeleteProgram(program);
    return 0;
}

// Keeps one framebuffer for each set of colour format, depth format and sample count: the same
// formats with 0 and with 4 samples make two. Only a new key creates objects; the binding and
// viewport are set each time.
void Stage::BindTarget(const Recipe& recipe) {
    const auto key = std::tuple(recipe.colorFormat, recipe.depthFormat, recipe.samples);
    auto [found, isNew] = targets.try_emplace(key);
    OwnTarget& target = found->second;
    if (isNew) {
        glGenFramebuffers(1, &target.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glGenRenderbuffers(static_cast<GLsizei>(target.storage.size()), target.storage.data());
        const auto attach = [&](GLuint storage, GLint format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, storage);
            // Both attachments take the recipe's sample count, since a framebuffer with unequal
            // counts is incomplete. A count of 0 gives plain storage.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, recipe.samples, static_cast<GLenum>(format), side, side);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
        };
        if (recipe.colorFormat != GL_NONE) attach(target.storage[0], recipe.colorFormat, GL_COLOR_ATTACHMENT0);
        if (recipe.colorFormat == GL_NONE) {
            // The choice of draw buffers is stored in the framebuffer, so setting it once, on
            // creation, is enough.
            constexpr GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
        }
        if (recipe.depthFormat != GL_NONE) {
            // The combined format serves depth and stencil from one renderbuffer, so it goes to
            // the joint attachment point.
            attach(target.storage[1], recipe.depthFormat,
                   recipe.depthFormat == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, side, side);
}

/// A vertex array for the draw's layout, made the first time, with its attributes read from buffers of zeros. What
/// they hold is of no account: the driver prepares its code for the layout and state of a draw before it looks at
/// what is drawn.
GLuint Stage::LaidOut(const std::vector<Attribute>& attributes) {
    auto [found, isNew] = layouts.try_emplace(KeyOf(attributes));
    Layout& layout = found->second;
    if (!isNew) return layout.vertexArray;
    glGenVertexArrays(1, &layout.vertexArray);
    glBindVertexArray(layout.vertexArray);
    // Has to follow glBindVertexArray, which decides the vertex array that records this binding;
    // without it the draw would have no indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const std::vector<std::byte> zeros(bufferSize);
    // At offset 12 with stride 32 an attribute is reckoned to end by 12 + 3 * 32 = 108, and stays.
    // At offset 0 with stride 1400 it comes to 4200, beyond the 4096 bytes, and is skipped. A
    // stride of 0 means tightly packed and counts as 16.
    for (const Attribute& attribute : attributes) {
        // Up to four parts of four bytes, for each of three vertices. One that lies further out is left out: the
        // draw is still made, if with other code.
        if (attribute.offset + 3 * std::max<GLintptr>(attribute.stride, 16) > bufferSize) continue;
        const auto at = static_cast<std::size_t>(attribute.buffer);
        // New places hold 0, which marks a buffer not made yet. Attributes with the same number
        // share one buffer, as in the recorded draw.
        if (at >= layout.buffers.size()) layout.buffers.resize(at + 1);
        if (layout.buffers[at] == 0) {
            glGenBuffers(1, &layout.buffers[at]);
            glBindBuffer(GL_ARRAY_BUFFER, layout.buffers[at]);
            glBufferData(GL_ARRAY_BUFFER, bufferSize, zeros.data(), GL_STATIC_DRAW);
        }
        // The pointer calls below record whichever buffer is bound here, and an earlier attribute
        // may have left another one bound.
        glBindBuffer(GL_ARRAY_BUFFER, layout.buffers[at]);
        const auto type = static_cast<GLenum>(attribute.type);
        const auto* offset = std::bit_cast<const void*>(attribute.offset);
        if (attribute.integer == GL_TRUE) {
            glVertexAttribIPointer(attribute.location, attribute.size, type, attribute.stride, offset);
        } else {
            glVertexAttribPointer(attribute.location, attribute.size, type,
                                  attribute.normalized == GL_TRUE ? GL_TRUE : GL_FALSE, attribute.stride, offset);
        }
        glVertexAttribDivisor(attribute.location, static_cast<GLuint>(attribute.divisor));
        glEnableVertexAttribArray(attribute.location);
    }
    return layout.vertexArray;
}

void Stage::Bind(const Picture& picture, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(picture.unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    // A picture of 300 by 256 becomes 12 by 16: the sides shrink, but whether each is a power of
    // two is kept.
    const int width = picture.evenWidth ? side : otherSide;
    const int height = picture.evenHeight ? side : otherSide;
    // A longer side of 16 gives 5 levels (16, 8, 4, 2, 1), and one of 12 gives 4 (12, 6, 3, 1).
    const int levels =
        IsMipmapped(picture.minFilter) ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, static_cast<GLenum>(picture.format), width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, picture.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, picture.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, picture.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, picture.wrapT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, picture.compareMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, picture.compareFunction);
}

void Stage::SetState(const Recipe& recipe) {
    // Each switch is set on or off, so none carries over from the draw before. Values behind a
    // switch that is off are passed over below: Capture left them at 0, which is no valid depth
    // function or cull mode.
    for (std::size_t i = 0; i < switches.size(); ++i) Enable(switches[i], recipe.enabled[i] == GL_TRUE);
    const auto isOn = [&](Switch which) { return recipe.enabled[which] == GL_TRUE; };
    const auto& state = recipe.state;
    const auto as = [&](std::size_t at) { return static_cast<GLenum>(state[at]); };
    if (isOn(Blend)) {
        glBlendFuncSeparate(as(BlendSourceRgb), as(BlendDestinationRgb), as(BlendSourceAlpha),
                            as(BlendDestinationAlpha));
        glBlendEquationSeparate(as(BlendEquationRgb), as(BlendEquationAlpha));
    }
    if (isOn(DepthTest)) {
        glDepthFunc(as(DepthFunction));
        glDepthMask(state[DepthWrite] != 0 ? GL_TRUE : GL_FALSE);
    }
    if (isOn(StencilTest)) {
        // Each face has seven values in a row, in the order of `values`: `at` is 8 for the front
        // and 15 for the back, so the front reference is state[9] and the back write mask
        // state[21]. Reordering `values` would break these offsets.
        for (const auto& [face, at] : {std::pair{GL_FRONT, StencilFront}, std::pair{GL_BACK, StencilBack}}) {
            glStencilFuncSeparate(face, as(at), state[at + 1], as(at + 2));
            glStencilOpSeparate(face, as(at + 3), as(at + 4), as(at + 5));
            glStencilMaskSeparate(face, as(at + 6));
        }
    }
    if (isOn(CullFace)) glCullFace(as(CullMode));
    // Set without asking a switch, just as Capture reads it without one.
    glFrontFace(as(FrontFace));
    glColorMask(recipe.colorMask[0], recipe.colorMask[1], recipe.colorMask[2], recipe.colorMask[3]);
    if (isOn(PolygonOffset)) glPolygonOffset(recipe.polygonOffset[0], recipe.polygonOffset[1]);
}

}  // namespace Engine::gl::Rehearsal
