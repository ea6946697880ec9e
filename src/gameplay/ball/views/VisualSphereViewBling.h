#pragma once

#include "gameplay/ball/views/VisualSphereViewModel.h"

namespace Vessa {

/// The bling ball: a gold ring set with diamonds runs round it, and turns on its own against the ball's roll.
class VisualSphereViewBling final : public VisualSphereViewModel<VessaSphereModels::Bling> {
public:
    void UpdateAfterLoad() override;
    [[nodiscard]] const Engine::ComponentType& GetGameControllerType() const override;

    /// The ring: the tire part's first child, taken anew on every load.
    Engine::Ref<Engine::Transform> spinPart;
};

}  // namespace Vessa
