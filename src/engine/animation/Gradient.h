#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace Engine {

class Fields;

/// Colours that blend into each other over 0..1.
struct Gradient {
    void Describe(Fields& fields);

    /// White when there are no colours.
    [[nodiscard]] Color Evaluate(float time) const;

    std::vector<Color> colors;
    std::vector<float> times;  // one for each colour; without them the colours are spread evenly
};

}  // namespace Engine
