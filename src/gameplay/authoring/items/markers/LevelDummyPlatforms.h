#pragma once

// The platforms that mark where an authored level starts and finishes. The game swaps them for gates.

#include "gameplay/authoring/LevelItem.h"

namespace Vessa {

class DummyPlatform : public LevelItem {
public:
    void Describe(Engine::Fields& fields) override;

    bool racesMode = false;

protected:
    /// `triggerEnd` is 1 to put the trigger at the platform's front end, -1 for its rear.
    DummyPlatform(std::string_view label, std::string_view model, float triggerEnd)
        : LevelItem({.label = label, .model = model, .canHaveLevelSetup = false}), triggerEnd(triggerEnd) {}

    void RefreshShape() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    float Length() const;
    /// A level that is baked to be kept has no use for the platform's looks or collider.
    void StripUnlessPlaying();

private:
    float triggerEnd;
};

class LevelDummyStart final : public DummyPlatform {
public:
    LevelDummyStart() : DummyPlatform("Dummy Start", "Prefabs/_LevelItems#DummyStart", 1.0f) {}

    int GetSurfacesCount() const override { return 2; }

private:
    void RefreshShape() override;
    void Bake() override;
};

class LevelDummyFinish final : public DummyPlatform {
public:
    LevelDummyFinish() : DummyPlatform("Dummy Finish", "Prefabs/_LevelItems#DummyFinish", -1.0f) {}

    int GetSurfacesCount() const override { return 1; }

private:
    void Bake() override;
};

}  // namespace Vessa
