/*
 * Keeps the last sticker list and its force flag, and passes both to the painter inside the tire
 * part when set and after each load.
 */
#include "gameplay/ball/views/VisualSphereViewRoadTrip.h"

#include "engine/scene/ComponentType.h"
#include "gameplay/ball/stickers/VisualSphereViewRoadTripStickers.h"

namespace Vessa {

REGISTER_COMPONENT(VisualSphereViewRoadTrip);

void VisualSphereViewRoadTrip::SetStickers(std::vector<int> stickerNumbers, bool forced) {
    stickers = std::move(stickerNumbers);
    forcedUpdate = forced;
    ApplyStickers();
}

void VisualSphereViewRoadTrip::UpdateAfterLoad() {
    VisualSphereView::UpdateAfterLoad();
    ApplyStickers();
}

void VisualSphereViewRoadTrip::ApplyStickers() {
    // An unset list means none was ever given, and nothing is painted; an empty list is still
    // passed on.
    if (PartsLoaded() != 3 || !stickers || !tirePart) return;
    if (const auto painter = tirePart->GetComponentInChildren<VisualSphereViewRoadTripStickers>(true))
        painter->SetStickers(*stickers, forcedUpdate);
}

}  // namespace Vessa
