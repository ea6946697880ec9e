#pragma once

// A place where a lesson of the finger controls is given. Its level object holds the lesson's own template, chosen by
// `tutorial`, which brings its zone and where it holds the ball; the level object has y up and z along the road.

#include "gameplay/authoring/LevelItem.h"

namespace Vessa {

class LevelTutorialZone final : public LevelItem {
public:
    enum class Lesson { SwipeStart, LeftRight, SwipeDown, SwipeMore, SwipeTurn, SwipeTurnBack, SwipeUp };

    LevelTutorialZone() : LevelItem({.label = "Tutorial Zone", .canHaveLevelSetup = false}) {}

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }

    Lesson tutorial = Lesson::SwipeStart;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int, Vector2) override;
};

}  // namespace Vessa
