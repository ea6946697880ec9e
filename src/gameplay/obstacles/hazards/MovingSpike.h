#pragma once

#include "gameplay/obstacles/hazards/Spike.h"
#include "gameplay/obstacles/movers/MoverPath.h"

namespace Vessa {

/// A spike whose rim travels a path on a timing of its own while the spike thrusts and sinks on its own: two
/// `MovingBehaviour`s, one for each. It is carried by setting its place, with no body of its own.
class MovingSpike final : public Spike {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Puts the spike where `value`, the eased progress along its path, places it.
    void MoveItem(float value);
    /// Where its carrier's movement puts it at a move's linear progress, for previews.
    void LevelEditorMoveItem(float currentT, int currentDirection);

    Engine::Ref<MovingBehaviour> itemMovement;
    MoverPath route;

protected:
    [[nodiscard]] std::string_view KindName() const override { return "MovingSpike"; }

    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnLevelStart() override;
};

}  // namespace Vessa
