/*
 * Recomputes the grid's horizontal spacing at every update from the width that its cells leave
 * over.
 */
#include "flow/garage/BallsCollectionGrid.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/GridLayout.h"

namespace Vessa {

REGISTER_COMPONENT(BallsCollectionGrid);

void BallsCollectionGrid::Update() {
    if (!rectTransform) rectTransform = Engine::RectTransform::Of(Object());
    if (!grid) grid = Object().GetComponent<Engine::GridLayout>();
    if (!grid) return;
    // With a width of 1000 and five cells of 160, 200 is left and the spacing is 200 / 7, about
    // 28.6.
    const float room = rectTransform->Width() - grid->cellSize.x * static_cast<float>(grid->columns);
    grid->spacing.x = room / spacingShares;
}

}  // namespace Vessa
