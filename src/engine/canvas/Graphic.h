#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/paint/CanvasMesh.h"

namespace Engine {

/// Something that is drawn on a canvas. It keeps its mesh until its look, its size or the screen changes.
class Graphic : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool CatchesTouches() const override { return takesTouches; }

    void SetAlpha(float alpha) { color.a = alpha; }

    /// For the canvas: the mesh, brought up to date, and a number that no other mesh or version of this one has.
    const CanvasMesh& CurrentMesh(float pixelsPerUnit);
    [[nodiscard]] std::uint64_t MeshStamp() const { return meshStamp; }

    Color color = Color::white;
    bool takesTouches = true;
    // These two reach the graphics below this object too.
    bool greyed = false;
    float brightness = 1.0f;

protected:
    /// Draws into an empty mesh, in the object's own space and in `color`.
    virtual void BuildMesh(CanvasMesh& mesh) = 0;
    /// Asked before each drawing, for graphics whose look is plain data.
    [[nodiscard]] virtual bool HasLookChanged() const { return false; }
    void SetMeshDirty() { builtFor.reset(); }

private:
    struct Conditions {
        Rect rect;
        Color color;
        float pixelsPerUnit;
        int atlasGeneration;

        bool operator==(const Conditions&) const = default;
    };

    CanvasMesh builtMesh;
    std::optional<Conditions> builtFor;
    std::uint64_t meshStamp = 0;
};

}  // namespace Engine
