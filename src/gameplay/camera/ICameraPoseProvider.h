#pragma once

#include "foundation/math/OrientedPoint.h"

namespace TelvaneX {

/// Says where the camera should stand.
class ICameraPoseProvider {
public:
    virtual ~ICameraPoseProvider() = default;

    /// Advances by one frame, so it is asked once in each.
    virtual OrientedPoint GetPose() = 0;
    virtual void Reset() = 0;
};

}  // namespace TelvaneX
