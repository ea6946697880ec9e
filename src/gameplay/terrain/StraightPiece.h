#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class LevelTheme;

/// Gives its object's renderer and mesh collider a straight, closed piece of road or rail that runs along +z.
/// Gates and platforms get their floors this way, so that they match the courses they join.
class StraightPiece final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    enum class Kind { Road, Rail };

    void Awake() override;

    Kind kind = Kind::Road;
    float width = 4.5f;   // m
    float length = 8.0f;  // m
    /// What its level part wears until a level dresses it.
    Engine::Asset<LevelTheme> theme;
};

}  // namespace Vessa
