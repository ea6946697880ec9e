#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {
class Material;
}

namespace Engine::gl {

/// The light, fog and sky that one picture is drawn under. As it starts, it suits a model on its own.
struct Lighting {
    Vector3 toSun = Math::up;
    Color sunColor{0.56f, 0.53f, 0.46f};
    Color ambientColor{0.62f, 0.64f, 0.72f};
    /// 0 for no shadows. They fall within a sphere: centre and radius.
    float shadowStrength = 0.0f;
    Vector4 shadowSphere{0.0f};
    Vector4 contactSphere{0.0f};
    Color fogColor;
    Vector2 fogRamp{0.0f};  // amount = distance * x + y
    /// What gloss reflects.
    const Material* sky = nullptr;
};

/// Where the sun stands for a view that has none: above and behind its left shoulder.
inline Vector3 StudioSun(const Vector3& right, const Vector3& up, const Vector3& forward) {
    return Math::Normalized(up * 0.7f - right * 0.45f - forward * 0.55f);
}

}  // namespace Engine::gl
