#pragma once

#include <vector>

#include "foundation/scene/CachedComponent.h"

namespace Engine {
class Collider;
}

namespace Vessa {

class Level;
class LevelTheme;

/// Base of every course object: it is linked to one level and turns that level's events into hooks.
/// An override of `Describe`, `Awake` or `OnDestroy` calls the one here.
class LevelPart : public CachedComponent {
public:
    void Describe(Engine::Fields& fields) override;

    /// With no level, the part ignores every event.
    void SetLevel(Level* newLevel);

    /// Called only with a theme: without one, the part keeps its materials.
    virtual void OnLevelThemeChanged(const LevelTheme& /*theme*/) {}

    /// Set while the authoring tools export a level; parts then skip some of their set-up.
    static inline bool isExportingLevel = false;

    Engine::Ref<Level> level;

protected:
    void Awake() override;
    void OnDestroy() override { subscription.reset(); }

    virtual void OnLevelInit() {}
    virtual void OnLevelReset() {}
    virtual void OnLevelEnablePhysics(bool /*state*/) {}
    virtual void OnLevelStart() {}
    virtual void OnLevelPause(bool /*state*/) {}
    virtual void OnLevelDestroy() {}

private:
    void Subscribe();
    void TakeTheme();

    /// Owns the subscriptions, so that replacing it drops them all at once.
    std::optional<Engine::Owner> subscription;
};

/// Switches each of the colliders on or off, as a level switches its physics; empty handles are passed over.
void SwitchColliders(const std::vector<Engine::Ref<Engine::Collider>>& colliders, bool state);

}  // namespace Vessa
