#pragma once

// Collects the materials of some themes, once each time it is switched on.

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace Vessa {
class LevelTheme;
}

class DebugChangeThemes final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool doRun = false;
    std::vector<Engine::Asset<Vessa::LevelTheme>> levelThemes;
    std::vector<Engine::Asset<Engine::Material>> allMaterials;

private:
    void Update() override;
};
