#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Engine {
class BoxCollider;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// The view of a wall's skin, stretched across the road to the wall's width.
class SkinWall : public SkinView {
public:
    void Describe(Engine::Fields& fields) override;
    virtual void SetSize(float size);

    /// The model's own width and height.
    Vector2 initialSize{1.0f, 1.0f};

protected:
    /// Its texture repeats along the width rather than stretching.
    static void RepeatTexture(const Engine::Ref<Engine::Renderer>& renderer, float times);
    static void SetColliderWidth(const Engine::Ref<Engine::BoxCollider>& collider, float width);
};

/// A wall of three pieces: two ends that keep their size and a middle that stretches between them.
class SkinWallPanels : public SkinWall {
public:
    void SetSize(float size) override;

    Engine::Ref<Engine::SceneObject> middle;
    Engine::Ref<Engine::SceneObject> left;
    Engine::Ref<Engine::SceneObject> right;
    Engine::Ref<Engine::BoxCollider> theCollider;
    float initialSidesSize = 0.5f;   // each end, across
    float initialMiddleSize = 2.0f;  // the middle, across

protected:
    /// Where the right end stands at a width; the left one mirrors it.
    virtual float RightAt(float size) const = 0;
    float Sides() const { return 2.0f * initialSidesSize; }
};

/// Brick piers at the ends stand at the ends' middles.
class SkinWallBrickwall : public SkinWallPanels {
public:
    SkinWallBrickwall() { initialSidesSize = 0.35f; }
    void Describe(Engine::Fields& fields) override;

private:
    float RightAt(float size) const override { return (size - Sides()) * 0.5f; }
};

/// A fence's posts are modelled in place, so they move by what the width adds.
class SkinWallWoodFence : public SkinWallPanels {
public:
    void Describe(Engine::Fields& fields) override;

private:
    float RightAt(float size) const override { return (size - Sides()) * 0.5f - initialMiddleSize * 0.5f; }
};

class SkinWallMetalFence final : public SkinWallWoodFence {};

/// One block that stretches, its stripes repeating.
class SkinWallRoadblock final : public SkinWall {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSize(float size) override;

    Engine::Ref<Engine::SceneObject> block;
    Engine::Ref<Engine::BoxCollider> theCollider;
};

}  // namespace Vessa
