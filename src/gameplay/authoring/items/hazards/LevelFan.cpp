/*
 * Fits a fan and its column of air to one `size`. RefreshShape scales the base and the propeller,
 * works out the capsule that stands for the air and dresses the renderers. Bake only hands the
 * object over and turns that capsule off.
 */
#include "gameplay/authoring/items/hazards/LevelFan.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/hazards/Fan.h"

namespace Vessa {
namespace {

constexpr float columnInset = 0.3f;    // m, between the fan's rim and its column of air
constexpr float columnPerSize = 1.5f;  // how high it blows, for each metre across

}  // namespace

REGISTER_COMPONENT(LevelFan);

void LevelFan::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("size", size);
}

void LevelFan::RefreshShape() {
    // The size goes on the two parts and not on the whole object, so the column's inset can stay
    // 0.3 m at any size.
    LevelObject().GetTransform().SetLocalScale(Math::one);
    auto& fan = *LevelObject().GetComponent<Fan>();
    for (const auto& part : {fan.fanBase, fan.fanPropeller}) {
        if (part) part->SetLocalScale(Vector3(size));
    }
    if (fan.triggerCollider) {
        const float radius = size * 0.5f - columnInset;
        const float height = size * columnPerSize;
        fan.triggerCollider->SetRadius(radius);
        fan.triggerCollider->SetHeight(height);
        // This puts the capsule's lower end one radius below the origin. At size 2 the radius is
        // 0.7 and the height 3, so the centre is at 0.8 and the column runs from -0.7 to 2.3.
        fan.triggerCollider->SetCenter({0.0f, 0.0f, height * 0.5f - radius});
    }
    if (const auto& set = Theme().fan) {
        fan.rendererBase->SetSharedMaterials({set->main, set->deep});
        fan.rendererPropeller->SetSharedMaterials({set->main});
    }
}

void LevelFan::Bake() {
    Engine::SceneObject& object = HandOver();
    Link<Fan>(object).triggerCollider->SetEnabled(false);
}

}  // namespace Vessa
