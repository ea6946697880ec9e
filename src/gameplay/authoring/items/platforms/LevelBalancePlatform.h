#pragma once

// A balance platform: a long slab on an axle across its middle that tips like a see-saw under the ball, or by itself on
// its schedule with `automaticMovement`. Its top lies at half its middle height above the axle. It hangs by its front
// edge; its other surfaces are its rear edge, its left and right sides beyond the axle's nuts, and its top.

#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

class LevelBalancePlatform final : public LevelItem {
public:
    LevelBalancePlatform();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return surfaceCount; }

    /// The tilt, in degrees, that it shows while edited: where its schedule starts when it moves by itself.
    float PreviewAngle() const;

    float platformWidth = 4.0f;    // along the axle
    float platformLength = 10.0f;  // across it
    float platformHeight = 0.3f;   // at the ends
    float middleHeight = 0.6f;     // over the axle; the nuts grow with it
    float edgeSize = 0.4f;
    float cornerSize = 0.4f;
    float colliderPadding = 0.03f;          // m inside each side
    float platformNutWidth = 0.13f;         // how far the nuts stand out
    float nutSpacing = 0.003f;              // between the platform and the nuts that ride on it
    float nutStationaryAdjustment = 0.01f;  // the fixed nuts sit that much nearer the platform
    float platformAngle = 15.0f;            // degrees either way
    bool automaticMovement = false;
    bool startBackwards = false;
    MovingSchedule schedule;
    float mass = 5.0f;

private:
    static constexpr int surfaceCount = 5;

    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    Engine::SceneObject& PlatformObject();
    /// A nut of the template: the fixed ones under the level object, those that ride on the platform under it.
    Engine::SceneObject* Nut(std::string_view name, bool rides);
};

}  // namespace Vessa
