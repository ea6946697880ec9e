#pragma once

// A decoration put together by hand from course objects placed below its level object; at the bake each of them
// joins the level and the whole goes to the level as one piece.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelCustomizableItem final : public PointItem {
public:
    LevelCustomizableItem() : PointItem(Kind{}) {}

private:
    void Bake() override;
};

}  // namespace Vessa
