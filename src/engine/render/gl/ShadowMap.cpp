#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/Target.h"

namespace Engine::gl {
namespace {

constexpr float depthInRadii = 2.0f;  // casters stand well outside the sphere, towards the sun
constexpr float slopeBias = 1.5f;
constexpr float constantBias = 4.0f;

}  // namespace

ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, depth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    held.Set(2.0 * size * size);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
}

View ShadowMap::Aim(const Lighting& lighting) {
    const float radius = lighting.shadowSphere.w;
    const Quaternion rotation = Math::LookRotation(-lighting.toSun);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera travels.
    texelReach = 2.0f * radius * TexelSize();
    const Vector3 centre =
        glm::round(Math::Inverse(rotation) * Vector3(lighting.shadowSphere) / texelReach) * texelReach;

    const Matrix4 toSunSpace = Math::Compose(-centre, Math::Inverse(rotation));
    // Turned half round in its own plane, the map holds the same depths. The software driver fills its tiles row by
    // row from the first, and this way round the levels' frames came out about a hundredth shorter.
    const Matrix4 viewProjection =
        glm::scale(Matrix4(1.0f), Vector3(-1.0f, -1.0f, 1.0f / depthInRadii) / radius) * toSunSpace;
    worldToMap = Math::Compose(Vector3(0.5f), Math::identity, Vector3(0.5f)) * viewProjection;
    return {.viewProjection = viewProjection,
            .position = rotation * centre + lighting.toSun * radius * depthInRadii,
            .right = rotation * Math::right,
            .up = rotation * Math::up,
            .forward = -lighting.toSun,
            .viewport = {0, 0, size, size},
            .pixelsPerMetre = static_cast<float>(size) / (2.0f * radius)};
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(slopeBias, constantBias);
}

void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Engine::gl
