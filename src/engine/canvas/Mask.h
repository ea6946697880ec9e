#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Hides whatever of its children lies outside its rectangle, from the eye and from the finger.
class Mask final : public CanvasElement {
public:
    void Describe(Fields& fields) override;

    float radius = 0.0f;
};

}  // namespace Engine
