#pragma once

#include "engine/core/Fields.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A lookup strip for `ColorGrading`. As it starts, it changes nothing.
struct LookupPattern {
    void Describe(Fields& fields);
    [[nodiscard]] Bitmap Paint() const;

    std::string name;
    float hue = 0.0f;  // degrees round the colour wheel
    float saturation = 1.0f;
    float contrast = 1.0f;
    /// What black and white become.
    Color shadows = Color::black;
    Color highlights = Color::white;
};

}  // namespace Engine
