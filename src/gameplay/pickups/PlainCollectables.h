#pragma once

// The collectables that behave just as their base does.

#include "gameplay/pickups/Collectable.h"

namespace Vessa {

class CollectableEnergy final : public Collectable {};

class CollectableWorldToken final : public Collectable {};

/// A placeholder that wears the material of its group.
class CollectableDummy final : public Collectable {
public:
    void Describe(Engine::Fields& fields) override;
    void SetAppearanceForGroup(CollectableGroups group) override;

private:
    Engine::Ref<Engine::Renderer> renderer;
};

}  // namespace Vessa
