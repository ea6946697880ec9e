#pragma once

#include "gameplay/ball/views/VisualSphereViewModel.h"

namespace Vessa {

/// The wrecking ball drags a chain. The chain never pushes the ball about, and it is hidden where the ball is drawn
/// through the interface's cameras.
class VisualSphereViewWreckingBall final : public VisualSphereViewModel<VessaSphereModels::WreckingBall> {
public:
    void SetLayer(int layer) override;
    void UpdateAfterLoad() override;

private:
    /// The chain is the first child of the tire part's first child.
    void SetupChain(int layer);
};

}  // namespace Vessa
