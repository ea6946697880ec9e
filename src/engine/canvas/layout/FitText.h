#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Gives its rectangle the size of a text: the one on its object, or the first below it.
class FitText final : public Layout {
public:
    FitText() { fit = Fit::Width; }

    void Rebuild() override;
};

}  // namespace Engine
