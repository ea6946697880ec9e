#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

class ParticleSystem;

/// Draws the particle system of its object on a canvas. The system adds it by itself.
class ParticleGraphic final : public Graphic {
private:
    void Awake() override;
    [[nodiscard]] bool HasLookChanged() const override;
    void BuildMesh(CanvasMesh& mesh) override;

    Ref<ParticleSystem> system;
    Asset<Sprite> sprite;
    std::string spritePath;
    bool showsParticles = false;
};

}  // namespace Engine
