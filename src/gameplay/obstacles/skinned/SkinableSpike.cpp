/*
 * Works out the plane at the start of a spike's path and hands it, with the size, to the skin's
 * view.
 */
#include "gameplay/obstacles/skinned/SkinableSpike.h"

#include "gameplay/obstacles/skinned/SkinSpike.h"

namespace Vessa {

REGISTER_COMPONENT(SkinableSpike);

void SkinableSpike::Describe(Engine::Fields& fields) {
    DescribePath(fields);
    DescribeSkin(fields);
    fields("size", size)("clipPlane", clipPlane);
}

// The plane is (normal, -normal·start): a normal of (0, 0, 1) through (0, 0, 5) gives (0, 0, 1,
// -5), so a point at z 7 yields 2 and one at z 4 yields -1, behind it.
Vector4 SkinableSpike::ClipPlaneOfPath() const {
    if (route.path.empty()) return Vector4(0.0f);
    const OrientedPoint start = route.levelLocation.TransformOrientedPoint(route.path.front());
    const Vector3 normal = start.rotation * Math::forward;
    return {normal, -glm::dot(normal, start.position)};
}

void SkinableSpike::OnLevelInit() {
    PathFollower::OnLevelInit();
    // Whether or not a skin is there yet: the level's own skins come later, and take the plane then.
    clipPlane = ClipPlaneOfPath();
    if (Handler().loadedSkin) {
        if (const auto view = Handler().loadedSkin->GetComponent<SkinSpike>()) view->SetClipPlane(clipPlane);
    }
    // Comes last because a locked skin goes through FitSkin, which reads clipPlane.
    OnLevelInitSkin();
}

void SkinableSpike::FitSkin(Engine::SceneObject& loadedSkin) {
    const auto view = loadedSkin.GetComponent<SkinSpike>();
    if (!view) return;
    view->SetSize(size);
    if (Engine::Scene::IsPlaying()) view->SetClipPlane(clipPlane);
}

}  // namespace Vessa
