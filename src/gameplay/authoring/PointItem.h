#pragma once

// An item that hangs by the origin of its level object, and offers just that point to others.

#include "gameplay/authoring/LevelItem.h"

namespace Vessa {

class PointItem : public LevelItem {
public:
    int GetSurfacesCount() const override { return 1; }

protected:
    using LevelItem::LevelItem;

    OrientedPoint GetLocalSurfacePoint(int, Vector2) override { return {}; }
};

}  // namespace Vessa
