#pragma once

// Marks an object that a level item made, so that picking it picks the item. It does not stay in a running game.

#include "engine/scene/Component.h"

namespace Vessa {

class SelectParent final : public Engine::Component {
public:
    static inline bool isActive = true;

private:
    void Awake() override;
};

}  // namespace Vessa
