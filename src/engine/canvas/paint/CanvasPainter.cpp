/*
 * Uploads a canvas's batch when its revision changes, then draws its runs in order, each with the
 * simplest of three shader programs that can show it. The programs and the atlas texture are
 * shared by all painters, while each painter has its own vertex array and buffers. Within a draw
 * the order matters: the vertex array is bound before the upload, and the atlas is brought up to
 * date before any program is set up, because the uniforms depend on its size.
 */
#include "engine/canvas/paint/CanvasPainter.h"

#include <bit>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/canvas/paint/Atlas.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/TextureStorage.h"

namespace Engine {
namespace {

// The locations here must match the order of `attributes` below. Shape, mask shape and style are
// flat, as they describe the whole polygon and must not be blended between corners.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aMaskPoint;
layout(location = 4) in vec3 aMaskShape;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec3 aStyle;
uniform mat4 toClip;
out vec4 points;
out vec4 color;
flat out vec4 shape;
flat out vec3 maskShape;
flat out vec3 style;

void main() {
    gl_Position = toClip * vec4(aPosition, 1.0);
    points = vec4(aUv, aMaskPoint);
    color = aColor;
    shape = aShape;
    maskShape = aMaskShape;
    style = aStyle;
})";

// The paint numbers follow the order of CanvasMesh::Paint; Flat, 0, passes both branches and stays
// white. Depth is positive inside a shape, and Coverage turns it into a soft edge one pixel wide:
// 0.5 on the edge itself, 1 from half a pixel inside. A stroke takes the smaller of the depths
// from its outer and inner edge. Derivatives are taken before the branches, where they are well
// defined. The result is premultiplied, which is why grey is capped at its alpha.
constexpr std::string_view fragmentSource = R"(
const float picture = 1.0, letter = 2.0, box = 3.0;
uniform sampler2D atlas;
uniform sampler2D other;
uniform vec2 fieldRange;
in vec4 points;
in vec4 color;
flat in vec4 shape;
flat in vec3 maskShape;
flat in vec3 style;  // paint, grey, uses the other texture
out vec4 result;

float DepthInBox(vec2 point, vec3 halfAndRadius) {
    vec2 corner = abs(point) - halfAndRadius.xy + halfAndRadius.z;
    return halfAndRadius.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
}

float Coverage(float depth, float pixel) {
    return clamp(depth / pixel + 0.5, 0.0, 1.0);
}

void main() {
    vec4 dx = dFdx(points), dy = dFdy(points);
    vec4 squares = dx * dx + dy * dy;
    vec2 pixel = sqrt((squares.xz + squares.yw) * 0.5) + 1e-9;

    vec4 paint = vec4(1.0);
    if (style.x == box) {
        float depth = DepthInBox(points.xy, shape.xyz);
        paint *= Coverage(shape.w > 0.0 ? min(depth, shape.w - depth) : depth, pixel.x);
    } else if (style.x >= picture) {
        paint = textureLod(atlas, points.xy, 0.0);
#ifdef OTHER_TEXTURE
        if (style.z > 0.0) paint = textureGrad(other, points.xy, dx.xy, dy.xy);
#endif
        // A letter that is very small must still fade out within its field.
        if (style.x == letter) {
            // The atlas need not be square: its texels are measured each way.
            vec2 fieldX = dx.xy / fieldRange, fieldY = dy.xy / fieldRange;
            float inField = sqrt((dot(fieldX, fieldX) + dot(fieldY, fieldY)) * 0.5) + 1e-9;
            paint = vec4(Coverage(paint.a - shape.x, min(inField, 2.0 * shape.x)));
        }
    }
    if (maskShape.z > 0.0) paint *= Coverage(DepthInBox(points.zw, maskShape), pixel.y);

    result = paint * vec4(color.rgb, 1.0) * color.a;
    if (style.y > 0.0) result.rgb = min(dot(result.rgb, vec3(0.3, 0.59, 0.11)) * vec3(1.1, 1.17, 1.35), result.a);
})";

// Serves runs that need neither texture, coverage, mask nor grey. Its output is premultiplied like
// that of the full shader, so one blend mode fits both.
constexpr std::string_view plainFragmentSource = R"(
in vec4 color;
out vec4 result;

void main() {
    result = vec4(color.rgb, 1.0) * color.a;
})";

// SharedResources calls this while it is being built, so the tally is complete first and, at exit,
// is destroyed after it.
MemoryTally& AtlasTally() {
    static MemoryTally tally("the canvases' atlas on the card");
    return tally;
}

/// What all canvases draw with.
class SharedResources {
public:
    // Call this before UseProgram or RehearseRuns: both divide by `atlasSize`, which is zero until
    // the first call here.
    void BindAtlas() {
        glActiveTexture(GL_TEXTURE0);
        // Once grown, the atlas has only new pictures to upload, and the old texture's size was fixed when it was made.
        if (atlasSize != Atlas::Size()) {
            atlasSize = Atlas::Size();
            gl::Object grown{gl::Kind::Texture};
            atlas.Swap(grown);
            glBindTexture(GL_TEXTURE_2D, atlas.Name());
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, atlasSize.x, atlasSize.y);
            // Four bytes a texel, multiplied as doubles so that large sizes cannot overflow an
            // int: 2048 by 2048 gives 16777216.
            held.Set(4.0 * atlasSize.x * atlasSize.y);
            // The default filter would take the nearest texel, but a letter's edge is found from
            // distances blended between texels.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        // Needed when the size has not changed, as the block above was then skipped.
        glBindTexture(GL_TEXTURE_2D, atlas.Name());
        for (const auto& [corner, bitmap] : Atlas::TakePatches()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, bitmap.pixels.data());
        }
    }

    /// A software renderer pays for every branch of a shader, taken or not, so each run gets the least it needs.
    void UseProgram(const CanvasBatch::Run& run, const Matrix4& toClip) const {
        // Plain is asked first, so a plain run gets the short shader whatever its texture.
        Use(run.isPlain ? plain : (run.texture ? twoTextures : atlasOnly), toClip);
    }

    /// The driver prepares its code for each kind of run at its first draw, which costs a frame up to a tenth of a
    /// second. The first canvas that is drawn hands all three kinds to the threads that ready it, in its own state
    /// and with a picture of the kind that a sprite across the window gets, so that the splash's picture and flat
    /// colours, which come a few frames later, find their code prepared. Again for each new run of the engine.
    void RehearseRuns(const Matrix4& toClip) {
        // The exchange notes the current generation and returns the earlier one, so the rest runs
        // at most once in each generation. The empty optional equals no number, which lets the
        // first call through.
        if (std::exchange(rehearsedIn, gl::Rehearsal::Generation()) == gl::Rehearsal::Generation()) return;
        const gl::Rehearsal::Scope rehearsal(true);
        if (!gl::Rehearsal::IsOn()) return;
        // Like a sprite's large pictures: clamped, mipmapped, and with sides that are not powers of two.
        Texture kind(Bitmap(3, 3));
        kind.wrap = Texture::Wrap::Clamp;
        const gl::Object picture{gl::Kind::Texture};
        // Unit 1 is where Use points the sampler `other`; the atlas stays bound on unit 0.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, picture.Name());
        gl::TextureStorage::Shape(kind);
        for (const gl::Program* program : {&plain, &atlasOnly, &twoTextures}) {
            Use(*program, toClip);
            gl::Rehearsal::Note();
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }

private:
    // Uniforms belong to a program, so they are set again after each switch.
    void Use(const gl::Program& program, const Matrix4& toClip) const {
        program.Use();
        program.Set("toClip", toClip);
        program.Set("atlas", 0);
        program.Set("other", 1);
        // The uv distance over which a letter's field climbs from 0 to 1, being the spread on both
        // sides of the edge. A spread of 8 in an atlas of 1024 by 512 would give (0.015625,
        // 0.03125).
        program.Set("fieldRange", 2.0f * Font::fieldSpread / Vector2(atlasSize));
    }

    gl::Object atlas{gl::Kind::Texture};
    Vector2Int atlasSize{0};
    MemoryTally::Share held{AtlasTally()};
    gl::Program plain{"canvas", vertexSource, plainFragmentSource};
    gl::Program atlasOnly{"canvas", vertexSource, fragmentSource};
    // The fragment source opens with a line break, which ends the #define. Without it the
    // directive would swallow the first line of code.
    gl::Program twoTextures{"canvas", vertexSource, "#define OTHER_TEXTURE" + std::string(fragmentSource)};
    std::optional<int> rehearsedIn;
};

struct Attribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

using Vertex = CanvasBatch::Vertex;
// The index in this array is the shader location. Colour bytes are normalized, so 255 arrives as
// 1.0, while style bytes keep their value, so 3 arrives as 3.0. The last entry reads three bytes
// from `paint` on, so the grey and texture flags must follow it directly in Vertex.
constexpr std::array attributes{
    Attribute{3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    Attribute{2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    Attribute{4, GL_FLOAT, GL_FALSE, offsetof(Vertex, shape)},
    Attribute{2, GL_FLOAT, GL_FALSE, offsetof(Vertex, maskPoint)},
    Attribute{3, GL_FLOAT, GL_FALSE, offsetof(Vertex, maskShape)},
    Attribute{4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    Attribute{3, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, paint)},
};

template <class T>
void FillBuffer(GLenum target, const gl::Object& buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

// The vertex array remembers these pointers together with the buffer bound at the time. Later
// uploads refill the same buffer, so the setup is needed just once.
CanvasPainter::CanvasPainter() {
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const Attribute& attribute = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                              std::bit_cast<const void*>(attribute.offset));
    }
}

void CanvasPainter::Draw(const CanvasBatch& batch, const Matrix4& toClip, bool testDepth) {
    if (batch.Runs().empty()) return;
    // Built at the first draw that has something to show, when a GL context must be current.
    static SharedResources shared;

    glEnable(GL_BLEND);
    // For premultiplied colours: half-transparent red, (0.5, 0, 0, 0.5), over white gives (1, 0.5,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    gl::Enable(GL_DEPTH_TEST, testDepth);
    glDepthFunc(GL_LEQUAL);
    // Runs are painted over one another in order, so they must not write depth that would hide
    // later ones.
    glDepthMask(GL_FALSE);

    // The index buffer's binding is kept in the vertex array, so this must come before Upload,
    // which binds it.
    glBindVertexArray(vertexArray.Name());
    if (uploadedRevision != batch.Revision()) Upload(batch);
    shared.BindAtlas();
    shared.RehearseRuns(toClip);
    for (const CanvasBatch::Run& run : batch.Runs()) {
        if (run.texture) gl::BindTexture(1, *run.texture);
        shared.UseProgram(run, toClip);
        if (gl::Rehearsal::IsChecking()) gl::Rehearsal::Check();
        // The last argument is an offset in bytes into the bound index buffer: first index 6
        // becomes 24.
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                       std::bit_cast<const void*>(run.firstIndex * sizeof(GLuint)));
        gl::CountDrawCall();
    }
    // Otherwise an index buffer bound elsewhere would replace this canvas's in its vertex array.
    glBindVertexArray(0);
}

void CanvasPainter::Upload(const CanvasBatch& batch) {
    uploadedRevision = batch.Revision();
    FillBuffer(GL_ARRAY_BUFFER, vertexBuffer, batch.Vertices());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, batch.Indices());
}

}  // namespace Engine
