#pragma once

// A hammer that hangs from a hinge at the item's origin and swings across the road. Place it above the road: the
// head's far side hangs `hammerLength` below the hinge.

#include "gameplay/authoring/items/turners/TurningItem.h"

namespace Engine {
class CapsuleCollider;
}

namespace Vessa {

class LevelHammer final : public TurningItem {
public:
    LevelHammer();

    void Describe(Engine::Fields& fields) override;

    float handleDiameter = 0.25f;
    float hammerLength = 5.0f;
    float headDiameter = 1.0f;
    float headLength = 2.0f;
    bool useCylinderCollider = false;

private:
    void RefreshShape() override;
    void Bake() override;

    /// Head, handle and hinge, in that order; a set of another size is made anew.
    std::vector<Engine::Ref<Engine::CapsuleCollider>> Capsules();
    void RefreshCapsules();
};

}  // namespace Vessa
