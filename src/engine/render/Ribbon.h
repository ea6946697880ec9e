#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A band along some points that always faces the camera: what lines and trails share.
/// A texture's u runs along it, and its v across.
class Ribbon : public Renderer {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;

protected:
    Ribbon();

    [[nodiscard]] virtual std::vector<Vector3> WorldPoints() const = 0;

private:
    Mesh mesh;
};

}  // namespace Engine
