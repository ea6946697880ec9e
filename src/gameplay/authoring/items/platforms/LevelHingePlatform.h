#pragma once

// A hinge platform: a plank on a free hinge at its near end, laid from its template: the item sizes the plank, the
// mount and the nuts and tilts the plank by its angle from lying along the item's y. It hangs by its hinge.

#include "gameplay/authoring/LevelItem.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class HingePlatform;

class LevelHingePlatform final : public LevelItem {
public:
    LevelHingePlatform();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }

    /// The plank's faces take a texture that repeats once a metre over its width and length.
    static Vector2 FaceUV(Vector3 vertex, float width, float length);

    float platformWidth = 1.0f;   // m
    float platformLenght = 4.0f;  // m
    float platformAngle = 0.0f;   // degrees up from lying flat
    /// The plank's mesh with its texture laid for its size.
    Engine::Asset<Engine::Mesh> meshForPlatform;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int /*surfaceIndex*/, Vector2 /*relativePosition*/) override {
        return OrientedPoint::zero;
    }

    HingePlatform* Hinge();
    void RefreshPlatformMesh(HingePlatform& hinge);
};

}  // namespace Vessa
