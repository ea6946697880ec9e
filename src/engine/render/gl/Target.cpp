/*
 * Draws go to a framebuffer over a colour texture, or, between `BeginMultisampling` and `Resolve`,
 * to a second one over multisampled renderbuffers, and `Current` picks between them. Samples and
 * depth are made only when first needed, and each is counted in the shared tally while it is held.
 * `Bind` must follow `BeginMultisampling`, which leaves the earlier framebuffer bound. `Resolve`
 * must come before the colour texture is sampled or `Read`, since both see only the single-sample
 * picture. `Bind`, `Resolve`, `Read` and the copies leave their own framebuffers bound; the other
 * methods put back the draw binding they found.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace Engine::gl {
namespace {

constexpr int samplesPerPixel = 4;
// A pixel's colour, and its depth and stencil.
constexpr double colorBytes = 4.0;
constexpr double depthBytes = 4.0;

/// The targets that hold samples now. Never destroyed: a target that outlives it at the program's exit (the screen's
/// pictures are held by a static of their own) still takes itself off the list.
std::vector<Target*>& WithSamples() {
    static auto* const targets = new std::vector<Target*>;
    return *targets;
}

void MakeStorage(const Object& renderbuffer, GLenum format, int samples, Vector2Int size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

// Attaches to whatever framebuffer is bound to GL_FRAMEBUFFER, so the caller binds the right one
// first.
void AttachStorage(const Object& renderbuffer, GLenum attachment, GLenum format, int samples, Vector2Int size) {
    MakeStorage(renderbuffer, format, samples, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

}  // namespace

MemoryTally& TargetsTally() {
    static MemoryTally tally("render targets");
    return tally;
}

Target::Target(Vector2Int size, bool antiAliased, bool withDepth)
    : size(size), antiAliased(antiAliased), withDepth(withDepth), held(TargetsTally()), heldSamples(TargetsTally()) {
    // Colour only: depth is counted by `Depth::held`, which sharers have in common, and samples by
    // `heldSamples`.
    held.Set(static_cast<double>(size.x) * size.y * colorBytes);
    // A target may first be needed in the middle of a pass that samples it.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);

    glBindTexture(GL_TEXTURE_2D, color.Name());
    const Bitmap blank(size.x, size.y);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Target::~Target() {
    // A target is on the list exactly while `multisampled` has a value.
    if (multisampled) std::erase(WithSamples(), this);
}

void Target::BeginMultisampling() {
    if (!antiAliased) return;
    // Stamped even when the samples already exist, as this is what keeps `DropIdleSamples` from
    // taking them.
    lastSampledFrame = Time::FrameCount();
    // The samples take four times the memory of the picture, so they are made only once they are wanted.
    if (!multisampled) {
        WithSamples().push_back(this);
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        multisampled.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled->framebuffer.Name());
        AttachStorage(multisampled->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samplesPerPixel, size);
        if (withDepth)
            AttachStorage(multisampled->depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samplesPerPixel, size);
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        const double pixels = static_cast<double>(size.x) * size.y * samplesPerPixel;
        // At 100 by 100 with depth this is 100 * 100 * 4 * 8 = 320,000 bytes, beside 40,000 for
        // the colour texture.
        heldSamples.Set(pixels * (colorBytes + (withDepth ? depthBytes : 0.0)));
    }
    multisampling = true;
}

void Target::DropSamples() {
    // Until `Resolve` the samples hold the only copy of what was drawn, and `Current` reads
    // through `multisampled`.
    if (multisampling || !multisampled) return;
    multisampled.reset();
    heldSamples.Set(0.0);
    std::erase(WithSamples(), this);
}

void Target::DropIdleSamples() {
    // A copy, because `DropSamples` erases from the list that would otherwise be walked.
    const std::vector<Target*> targets = WithSamples();
    for (Target* target : targets) {
        // In frame 10, a target last sampled in frame 9 stays and one from frame 8 goes.
        if (target->lastSampledFrame < Time::FrameCount() - 1) target->DropSamples();
    }
}

void Target::Bind() const {
    // A picture drawn with samples draws on their depth, and needs none of its own until it is drawn without them.
    if (withDepth && !multisampling && !hasDepth) {
        hasDepth = true;
        // The first sharer to get here makes the storage; later ones find `made` set and only
        // attach it.
        if (!std::exchange(depth->made, true)) {
            MakeStorage(depth->renderbuffer, GL_DEPTH24_STENCIL8, 0, size);
            depth->held.Set(static_cast<double>(size.x) * size.y * depthBytes);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth->renderbuffer.Name());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Current());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

void Target::Resolve() {
    if (!multisampling) return;
    // The flag is cleared after the blit, since `Blit` reads from `Current`, which must still name
    // the samples.
    Blit(framebuffer.Name());
    multisampling = false;
}

void Target::HandPictureTo(Target& other) {
    // The blit averages any samples straight into the other picture and leaves this one still
    // multisampling.
    if (multisampling || other.size != size) return Blit(other.framebuffer.Name());
    color.Swap(other.color);
    // A framebuffer keeps the texture it was given, so after the swap each must be attached to its
    // new one.
    for (const Target* each : {this, &other}) {
        glBindFramebuffer(GL_FRAMEBUFFER, each->framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, each->color.Name(), 0);
    }
}

void Target::ShareDepthWith(const Target& other) {
    if (other.size != size || other.depth == depth) return;
    depth = other.depth;
    // Attached at the next draw without samples; the depth of its own goes once nothing holds it.
    if (std::exchange(hasDepth, false)) {
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
    }
}

void Target::CopyToWindow(Vector2Int windowSize) const {
    // Equal sizes copy pixel for pixel. The stretch below needs a resolved picture, as GL refuses
    // to scale while reading samples.
    if (windowSize == size) return Blit(0);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Current());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Target::Blit(GLuint destination) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Current());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Undoes the premultiplied alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
// Channels above their alpha are capped at 255, and clear pixels are skipped, which avoids
// dividing by zero.
Bitmap Target::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Color32& pixel : bitmap.pixels) {
        if (pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>(std::min(*channel * 255 / pixel.a, 255));
        }
    }
    return bitmap;
}

// The settings stay with the texture bound to the active unit, so they need setting again only
// when they change.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine::gl
