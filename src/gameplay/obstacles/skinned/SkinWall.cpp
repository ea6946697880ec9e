/*
 * Fits wall skins to a width in one of three ways: by scaling the whole root, by stretching a
 * middle panel between two moved side panels, or by stretching a single block. The last two hold
 * the root at scale one, repeat the texture to suit the new width and set the collider's width
 * themselves. Missing panels, blocks, renderers and colliders are skipped.
 */
#include "gameplay/obstacles/skinned/SkinWall.h"

#include "engine/core/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"

namespace Vessa {
namespace {

constexpr std::string_view texture = "_MainTex";

void SetX(Engine::SceneObject& object, float x) {
    auto& transform = object.GetTransform();
    Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

}  // namespace

REGISTER_COMPONENT(SkinWall);
REGISTER_COMPONENT(SkinWallBrickwall);
REGISTER_COMPONENT(SkinWallWoodFence);
REGISTER_COMPONENT(SkinWallMetalFence);
REGISTER_COMPONENT(SkinWallRoadblock);

void SkinWall::Describe(Engine::Fields& fields) {
    fields("initialSize", initialSize);
}

void SkinWall::SetSize(float size) {
    const Vector3 kept = GetTransform().LocalScale();
    // A model 2 wide asked for 5 gets an x scale of 2.5. With no initial width there is no ratio
    // to take, so the scale read above is put back.
    ResetPose(initialSize.x != 0.0f ? Vector3(size / initialSize.x, 1.0f, 1.0f) : kept);
}

void SkinWall::RepeatTexture(const Engine::Ref<Engine::Renderer>& renderer, float times) {
    // Set on the renderer alone, so that the theme's shared material is left as it is.
    if (renderer) renderer->Overrides().SetTextureScale(texture, {times, 1.0f});
}

void SkinWall::SetColliderWidth(const Engine::Ref<Engine::BoxCollider>& collider, float width) {
    if (!collider) return;
    // Height and depth are read back and kept; only x follows the wall.
    Vector3 size = collider->Size();
    size.x = width;
    collider->SetSize(size);
}

void SkinWallPanels::SetSize(float size) {
    ResetPose(Math::one);
    // What is left for the middle once the sides have their share. For a size of 6, sides of 2 and
    // a middle of 2, that is 4: the middle is scaled by 2 and its texture repeats 6 / 4 = 1.5
    // times.
    const float stretch = size - Sides();
    if (left) SetX(*left, -RightAt(size));
    if (right) SetX(*right, RightAt(size));
    if (middle) {
        auto& transform = middle->GetTransform();
        Vector3 scale = transform.LocalScale();
        // Worked out from the initial width, not from the present scale, so repeated calls do not
        // build up.
        scale.x = initialMiddleSize != 0.0f ? stretch / initialMiddleSize : 1.0f;
        transform.SetLocalScale(scale);
        RepeatTexture(middle->GetComponent<Engine::Renderer>(), size / (initialMiddleSize + Sides()));
    }
    SetColliderWidth(theCollider, size);
}

void SkinWallBrickwall::Describe(Engine::Fields& fields) {
    SkinWall::Describe(fields);
    // The panels carry other field names here than in the wood fence, so the two descriptions
    // cannot simply be merged.
    fields("wallMiddle", middle)("wallLeft", left)("wallRight", right)("theCollider", theCollider);
    fields("initialSidesSize", initialSidesSize)("initialMiddleSize", initialMiddleSize);
}

void SkinWallWoodFence::Describe(Engine::Fields& fields) {
    SkinWall::Describe(fields);
    fields("middle", middle)("left", left)("right", right)("theCollider", theCollider);
    fields("initialSidesSize", initialSidesSize)("initialMiddleSize", initialMiddleSize);
}

void SkinWallRoadblock::Describe(Engine::Fields& fields) {
    SkinWall::Describe(fields);
    fields("block", block)("theCollider", theCollider);
}

void SkinWallRoadblock::SetSize(float size) {
    ResetPose(Math::one);
    const float stretch = initialSize.x != 0.0f ? size / initialSize.x : 1.0f;
    if (block) {
        block->GetTransform().SetLocalScale({stretch, 1.0f, 1.0f});
        // The same factor serves scale and texture: a block stretched 2.5 times shows 2.5 repeats,
        // so the pattern is not drawn out.
        RepeatTexture(block->GetComponent<Engine::Renderer>(), stretch);
    }
    SetColliderWidth(theCollider, size);
}

}  // namespace Vessa
