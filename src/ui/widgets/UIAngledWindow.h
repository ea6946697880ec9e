#pragma once

#include "engine/canvas/Image.h"

/// A window's background: its picture with a pattern over it, and a frame that hides the pattern's edge.
class UIAngledWindow final : public Engine::Graphic {
public:
    void Describe(Engine::Fields& fields) override;
    void Refresh() { SetMeshDirty(); }

private:
    void BuildMesh(Engine::CanvasMesh& mesh) override;

    Engine::Asset<Engine::Sprite> backgroundTexture;
    Engine::Asset<Engine::Sprite> patternTexture;
    Engine::Asset<Engine::Sprite> maskTexture;
};
