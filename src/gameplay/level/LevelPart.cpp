#include "gameplay/level/LevelPart.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "gameplay/level/Level.h"

namespace Vessa {

void LevelPart::Describe(Engine::Fields& fields) {
    fields("level", level);
}

void LevelPart::Awake() {
    Subscribe();
}

void LevelPart::SetLevel(Level* newLevel) {
    level = newLevel;
    Subscribe();
}

void LevelPart::Subscribe() {
    if (!level || !Engine::Scene::IsPlaying()) return;
    const Owner& owner = subscription.emplace();
    // A part that was never woken gets no `OnDestroy`, so the handlers check that it still lives.
    const auto hook = [this](auto method) {
        return [this, method](Level& source, auto... state) {
            if (IsAlive() && level == &source) (this->*method)(state...);
        };
    };
    level->OnLevelInit.Add(owner, hook(&LevelPart::OnLevelInit));
    level->OnLevelReset.Add(owner, hook(&LevelPart::OnLevelReset));
    level->OnLevelEnablePhysics.Add(owner, hook(&LevelPart::OnLevelEnablePhysics));
    level->OnLevelStart.Add(owner, hook(&LevelPart::OnLevelStart));
    level->OnLevelPause.Add(owner, hook(&LevelPart::OnLevelPause));
    level->OnLevelDestroy.Add(owner, hook(&LevelPart::OnLevelDestroy));
    level->OnLevelThemeChanged.Add(owner, hook(&LevelPart::TakeTheme));
}

void LevelPart::TakeTheme() {
    // A level without a theme yet has nothing for its parts to wear: they hear of it once `SetTheme` gives one.
    if (level->levelTheme) OnLevelThemeChanged(*level->levelTheme);
}

void SwitchColliders(const std::vector<Engine::Ref<Engine::Collider>>& colliders, bool state) {
    for (const auto& collider : colliders) {
        if (collider) collider->SetEnabled(state);
    }
}

}  // namespace Vessa
