#pragma once

namespace Engine {

/// The standard easing curves. Each takes 0 to 0 and 1 to 1; the elastic and back ones overshoot on the way.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The curve's value at `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);

/// `from` blended towards `to` by the curve's value at `t`.
template <class T>
T Eased(const T& from, const T& to, float t, Ease ease) {
    return from + (to - from) * Eased(ease, t);
}

}  // namespace Engine
