#pragma once

#include "gameplay/level/LevelPart.h"

namespace Vessa {

class TutorialBehaviour;

/// A place of a level where a lesson is given: it hands the level's start and reset to its lesson.
class TutorialZone final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// Gives the lesson its level; without a lesson it does nothing.
    void PrepareForGame();

    Engine::Ref<TutorialBehaviour> tutorialBehaviour;

private:
    void OnLevelReset() override;
    void OnLevelStart() override;
};

}  // namespace Vessa
