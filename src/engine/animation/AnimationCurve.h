#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Fields;

/// A smooth line through keys that never swings past them.
struct AnimationCurve {
    void Describe(Fields& fields);

    /// Level before the first key and after the last, straight between only two, and 0 without any.
    [[nodiscard]] float Evaluate(float time) const;

    std::vector<Vector2> keys;  // (time, value), by time
};

}  // namespace Engine
