#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {
class Texture;
}

class BonusLevelPortalController;

/// Switches a stencil portal on at the start, and off and on again each time the A key is let go, to try it out.
class BonusPortalTester final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<BonusLevelPortalController> bonusPortal;
    Engine::Asset<Engine::Texture> portalTexture;
    bool isActive = false;

private:
    void Start() override;
    void Update() override;
};
