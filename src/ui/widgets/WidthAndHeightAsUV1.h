#pragma once

#include "engine/canvas/MeshEffect.h"

/// Marks the angled image of its object: its mesh turns a see-through red with its first corner pushed to the right,
/// and the image is rebuilt whenever its rectangle changes size.
class WidthAndHeightAsUV1 final : public Engine::MeshEffect {
public:
    void ModifyMesh(Engine::CanvasMesh& mesh) override;

    [[nodiscard]] Vector2 RecordedSize() const { return recordedSize; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RebuildImage();

    Vector2 recordedSize;
};
