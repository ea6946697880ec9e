/*
 * Passes the level's preparation, start and reset on to the zone's lesson, and does nothing where
 * there is no lesson.
 */
#include "gameplay/tutorials/TutorialZone.h"

#include "gameplay/level/Level.h"
#include "gameplay/tutorials/TutorialBehaviour.h"

namespace Vessa {

REGISTER_COMPONENT(TutorialZone);

void TutorialZone::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("tutorialBehaviour", tutorialBehaviour);
}

void TutorialZone::PrepareForGame() {
    // The lesson takes the level by reference, so there has to be one to pass.
    if (tutorialBehaviour && level) tutorialBehaviour->PrepareForGame(*level);
}

void TutorialZone::OnLevelReset() {
    if (tutorialBehaviour) tutorialBehaviour->OnLevelReset();
}

void TutorialZone::OnLevelStart() {
    if (tutorialBehaviour) tutorialBehaviour->OnLevelStart();
}

}  // namespace Vessa
