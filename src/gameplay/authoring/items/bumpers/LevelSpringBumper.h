#pragma once

// A spring bumper: a panel on a piston that punches out of its housing and draws back on its timing. Its template's
// level object holds the `SpringBumper`; the item stretches the panel to its size without stretching its rounded
// border, and sets how far the piston reaches. It hangs by the bottom of its housing.

#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class EditableMesh;
class SpringBumper;

class LevelSpringBumper final : public LevelItem {
public:
    LevelSpringBumper();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 2; }

    /// The panel of a metre square stretched to `size`: its border keeps its width, and so does its texture's.
    static void Stretch(EditableMesh& panel, Vector2 size);

    float width = 1.0f;      // m of the panel
    float height = 1.0f;     // m of the panel
    float extentMin = 1.0f;  // m from the back of the housing, drawn back
    float extentMax = 1.0f;  // m, punched out
    /// Its timing; `startT` is also how far out it is shown. A schedule's start direction is set by
    /// `startBackwards`.
    MovingSchedule schedule;
    bool startBackwards = false;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    SpringBumper& Part();
    void RefreshMeshes(SpringBumper& bumper);
};

}  // namespace Vessa
