/*
 * Measures the text freely if the width is fitted, otherwise within the padded width, so only the
 * height follows.
 */
#include "engine/canvas/layout/FitText.h"

#include "engine/canvas/Text.h"

namespace Engine {

REGISTER_COMPONENT(FitText);

void FitText::Rebuild() {
    const auto text = Object().GetComponentInChildren<Text>();
    if (!text) return;
    FitTo(FitsAxis(0) ? text->PreferredSize() : text->PreferredSize(padding.Inside(LocalRect()).width));
}

}  // namespace Engine
