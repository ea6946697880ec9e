/*
 * Finds the two colours around a moment and mixes them by its share of the way, with no easing in
 * between.
 */
#include "engine/animation/Gradient.h"

#include "engine/animation/KeySpan.h"
#include "engine/core/Fields.h"

namespace Engine {

void Gradient::Describe(Fields& fields) {
    fields("colors", colors)("times", times);
}

Color Gradient::Evaluate(float time) const {
    if (colors.empty()) return Color::white;
    const KeySpan span = FindKeySpan(colors.size(), time, times, 1);
    return Math::Lerp(colors[span.from], colors[span.to], span.share);
}

}  // namespace Engine
