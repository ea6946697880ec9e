#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// The directions in which a layout takes the size of what it holds.
enum class Fit { None, Width, Height, Both };

/// Sizes its own rectangle or arranges its children, at the end of every frame's updates.
class Layout : public CanvasElement {
public:
    void Describe(Fields& fields) override;

    /// At once, for code that needs the result in this frame.
    virtual void Rebuild() = 0;
    /// Every enabled layout in a tree, the innermost first.
    static void RebuildAll(SceneObject& root);

    Insets padding;
    Fit fit = Fit::None;

protected:
    [[nodiscard]] int ExecutionOrder() const override { return CanvasOrder::layouts; }

    [[nodiscard]] bool FitsAxis(int axis) const {
        return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
    }
    void FitTo(Vector2 contentSize) const;

private:
    void LateUpdate() override;
};

}  // namespace Engine
