#pragma once

#include "engine/scene/Component.h"
#include "gameplay/environment/themes/MaterialSet.h"

/// Takes the lights on its object through a list of materials.
class GateChristmassLightShow final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetActive(bool state);

private:
    void Awake() override { lastChangeTime = Engine::Time::Now(); }
    void Update() override;
    void Wear(const MaterialSet::Material& material);

    MaterialSet::Material defaultMaterial;
    MaterialSet::Materials materials;
    float changeInterval = 1.0f;  // s
    bool isActive = false;
    float lastChangeTime = 0.0f;  // s
    std::size_t nextMaterialIndex = 0;
};
