#pragma once

#include <vector>

#include "gameplay/level/LevelPart.h"

namespace Vessa {

/// A decoration built of other course objects: it holds the parts below it, each of which the level drives itself.
class CustomizableItem final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<LevelPart>> children;
};

}  // namespace Vessa
