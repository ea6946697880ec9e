#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Vessa {

/// The view of a box's skin: a model one metre on each side, scaled to the box.
class SkinBox : public SkinView {
public:
    void SetSize(float size) { ResetPose(Vector3(size)); }
};

}  // namespace Vessa
