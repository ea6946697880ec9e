/*
 * Forwards the outer level's events to the Level on the same object. Init looks that Level up, so
 * it has to run before the first event arrives.
 */
#include "gameplay/level/SubLevel.h"

#include "gameplay/level/Level.h"

namespace Vessa {

void SubLevel::Init(const Vector3& position, const Quaternion& rotation, bool pointStartIsPivot) {
    subLevel = GetComponent<Level>();
    subLevel->Init(position, rotation, pointStartIsPivot);
}

void SubLevel::OnLevelReset() {
    subLevel->ResetLevel();
}

void SubLevel::OnLevelEnablePhysics(bool state) {
    subLevel->SetEnablePhysics(state);
}

void SubLevel::OnLevelStart() {
    subLevel->StartLevel();
}

void SubLevel::OnLevelPause(bool state) {
    subLevel->Pause(state);
}

void SubLevel::OnLevelDestroy() {
    subLevel->Destroy();
}

void SubLevel::OnLevelThemeChanged(const LevelTheme& /*theme*/) {
    // The theme passed on is the outer level's levelTheme, not the argument.
    subLevel->SetTheme(level->levelTheme);
}

}  // namespace Vessa
