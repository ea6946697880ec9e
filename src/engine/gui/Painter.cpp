/*
 * Draws ImGui's finished triangle lists with OpenGL. The constructor needs a current OpenGL
 * context and a current ImGui context with its fonts: it uploads the atlas once and records the
 * vertex layout. `Paint` then sets the render state it needs, streams each list through the same
 * two buffers and makes one draw call per command.
 */
#include "engine/gui/Painter.h"

#include <imgui.h>

#include <bit>

namespace Engine::Gui {
namespace {

// Turns pixels from the upper left into clip space, where y points up: on a 200 by 100 screen,
// (50, 25) gives (-0.5, -0.5), then (-0.5, 0.5).
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screen;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr std::string_view fragmentSource = R"(
uniform sampler2D font;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = color * texture(font, uv); })";

void AddAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Normalizing turns the colour's bytes from 0 to 255 into 0 to 1, and leaves floats as they
    // are. The offset counts from the start of the bound vertex buffer.
    glVertexAttribPointer(index, size, type, GL_TRUE, sizeof(ImDrawVert), std::bit_cast<const void*>(offset));
}

}  // namespace

Painter::Painter() : program("Gui", vertexSource, fragmentSource) {
    unsigned char* pixels = nullptr;
    Vector2Int size;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    glBindTexture(GL_TEXTURE_2D, font.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);

    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    // The vertex array remembers this binding, so `Paint` need not repeat it. It does not remember
    // the one for `GL_ARRAY_BUFFER`, which `Paint` binds again before it uploads.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    AddAttribute(0, 2, GL_FLOAT, offsetof(ImDrawVert, pos));
    AddAttribute(1, 2, GL_FLOAT, offsetof(ImDrawVert, uv));
    AddAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(ImDrawVert, col));
}

void Painter::Paint(const ImDrawData& picture) const {
    const Vector2Int screen(picture.DisplaySize.x, picture.DisplaySize.y);
    for (const GLenum unwanted : {GL_DEPTH_TEST, GL_CULL_FACE, GL_STENCIL_TEST}) glDisable(unwanted);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
    // 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, screen.x, screen.y);
    program.Use();
    program.Set("screen", Vector2(screen));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font.Name());
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());

    for (const ImDrawList* list : std::span(picture.CmdLists, static_cast<std::size_t>(picture.CmdListsCount))) {
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const glm::ivec4 clip(command.ClipRect.x, command.ClipRect.y, command.ClipRect.z, command.ClipRect.w);
            // OpenGL measures the scissor from the lower left: on a screen 100 high, a clip from y
            // 10 to 30 starts at 70 and is 20 high. A negative size would be an OpenGL error,
            // hence the limits of 0.
            glScissor(clip.x, screen.y - clip.w, std::max(0, clip.z - clip.x), std::max(0, clip.w - clip.y));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           std::bit_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
            gl::CountDrawCall();
        }
    }
    // Left on, the last command's rectangle would also cut off later drawing and clearing.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Gui
