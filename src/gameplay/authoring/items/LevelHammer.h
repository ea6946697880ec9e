#pragma once

// A hammer that hangs from a hinge at the item's origin and swings across the road. Place it above the road: the
// head's far side hangs `hammerLength` below the hinge.

#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/PointItem.h"
#include "gameplay/level/MovingSchedule.h"

namespace Engine {
class CapsuleCollider;
}

namespace Vessa {

class LevelHammer final : public PointItem {
public:
    LevelHammer();

    void Describe(Engine::Fields& fields) override;

    /// The swing's angle while the level is edited, at the start of its schedule.
    float PreviewAngle() const;

    float handleDiameter = 0.25f;
    float hammerLength = 5.0f;
    float headDiameter = 1.0f;
    float headLength = 2.0f;
    bool useCylinderCollider = false;
    float rotationAngle = 15.0f;  // degrees, half the swing
    bool startBackwards = false;
    /// The hammer's timing; its start direction follows `startBackwards`.
    MovingSchedule schedule;

private:
    void RefreshShape() override;
    void Bake() override;

    Engine::SceneObject& HammerObject();
    /// Head, handle and hinge, in that order; a set of another size is made anew.
    std::vector<Engine::Ref<Engine::CapsuleCollider>> Capsules();
    void RefreshCapsules();
};

}  // namespace Vessa
