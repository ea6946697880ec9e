/*
 * Adds a flat size guide to what the static skinned items share. A refresh makes, resizes or
 * removes it, and the bake hides one that is left.
 */
#include "gameplay/authoring/items/skinned/LevelSkinableCrate.h"

#include "engine/render/MeshRenderer.h"

namespace Vessa {
namespace {

constexpr std::string_view markerName = "DebugSizeMarker";
constexpr float markerDepth = 0.1f;

}  // namespace

REGISTER_COMPONENT(LevelSkinableCrate);

void LevelSkinableCrate::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    DescribeSkin(fields);
    fields("showSizeGuide", showSizeGuide);
}

Engine::SceneObject& LevelSkinableCrate::SizeMarker() {
    Engine::SceneObject& marker = ChildOfLevelObject(markerName, [](Engine::SceneObject& made) {
        made.AddComponent<Engine::MeshRenderer>().SetMesh(
            Engine::Assets::Load<Engine::Mesh>("Models/Level/Skins/Crate#SizeGuide"));
    });
    // Set at every call, so a marker found from an earlier refresh is put back in place too.
    marker.GetTransform().SetLocalPosition(Math::zero);
    marker.GetTransform().SetLocalRotation(Math::identity);
    return marker;
}

void LevelSkinableCrate::RefreshShape() {
    SkinableStaticItem::RefreshShape();
    if (!IsEditing()) return;
    if (showSizeGuide) {
        SizeMarker().GetTransform().SetLocalScale({size.x, size.y, markerDepth});
    } else if (const auto marker = LevelObject().GetTransform().Find(markerName)) {
        // Looked up with Find, since SizeMarker would make a missing one just to have it
        // destroyed.
        Engine::DestroyImmediate(marker->Object());
    }
}

void LevelSkinableCrate::Bake() {
    // Switched off before the base's bake hands the level object over, so the guide does not show
    // in the level.
    if (const auto marker = LevelObject().GetTransform().Find(markerName)) marker->Object().SetActive(false);
    SkinableStaticItem::Bake();
}

}  // namespace Vessa
