#pragma once

// A place that a lesson has the ball reach: one of a numbered group, drawn as a marker while the level is edited and
// invisible in play.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

class LevelTutorialTarget final : public PointItem {
public:
    /// Whether the markers of every target are drawn while editing.
    static inline bool visible = true;

    LevelTutorialTarget()
        : PointItem(
              {.label = "Tutorial Target", .model = "Prefabs/_Level/TutorialTarget", .canHaveLevelSetup = false}) {}

    void Describe(Engine::Fields& fields) override;

    /// Its order within its group.
    int index = 0;
    /// The lesson it belongs to.
    int group = 0;

private:
    std::string Label() const override;
    void RefreshShape() override;
    void Bake() override;
};

}  // namespace Vessa
