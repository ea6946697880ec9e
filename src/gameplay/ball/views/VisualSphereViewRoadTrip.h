#pragma once

#include <optional>
#include <vector>

#include "gameplay/ball/views/VisualSphereViewModel.h"

namespace Vessa {

/// The road-trip ball wears a sticker for each road trip the player finished. Stickers given while its parts load are
/// painted once they are in.
class VisualSphereViewRoadTrip final : public VisualSphereViewModel<VessaSphereModels::RoadTrip> {
public:
    /// `forcedUpdate` paints the faces again even when they already hold as many stickers.
    void SetStickers(std::vector<int> stickerNumbers, bool forced);
    void UpdateAfterLoad() override;

private:
    void ApplyStickers();

    std::optional<std::vector<int>> stickers;
    bool forcedUpdate = false;
};

}  // namespace Vessa
