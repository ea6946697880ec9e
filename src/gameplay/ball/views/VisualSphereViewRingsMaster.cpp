/*
 * Shows one count in two ways on the body part: as spinning rings and as a number. The view stores
 * the count and hands it to both components, either when it is set or after loading, whichever
 * leaves the parts ready. The rings component matches its children to the count, while the number
 * component picks digit materials.
 */
#include "gameplay/ball/views/VisualSphereViewRingsMaster.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "gameplay/environment/scenery/GameObjectRotator.h"

namespace Vessa {
namespace {

/// Each ring is drawn this much smaller than the one before.
constexpr float ringShrink = 0.05f;
constexpr int largestNumber = 99;

}  // namespace

REGISTER_COMPONENT(VisualSphereViewRingsMaster);
REGISTER_COMPONENT(VisualSphereViewRingsMasterRings);
REGISTER_COMPONENT(VisualSphereViewRingsMasterNumber);

void VisualSphereViewRingsMaster::SetRingsCount(int count) {
    ringsCount = count;
    ApplyCount();
}

void VisualSphereViewRingsMaster::UpdateAfterLoad() {
    VisualSphereView::UpdateAfterLoad();
    ApplyCount();
}

void VisualSphereViewRingsMaster::ApplyCount() {
    // Before the parts are in nothing is applied; the stored count waits for `UpdateAfterLoad`.
    if (PartsLoaded() != 3 || !bodyPart) return;
    if (const auto rings = bodyPart->GetComponentInChildren<VisualSphereViewRingsMasterRings>(true))
        rings->SetRingsCount(ringsCount);
    if (const auto number = bodyPart->GetComponentInChildren<VisualSphereViewRingsMasterNumber>(true))
        number->SetNumber(ringsCount);
}

void VisualSphereViewRingsMasterRings::SetRingsCount(int count) {
    // At least one ring stays, since it is the template for clones. A count of 0 thus shows one
    // ring, while the number reads 0.
    const int wanted = std::max(count, 1);
    Engine::Transform& transform = GetTransform();
    if (transform.ChildCount() == 0) return;
    while (transform.ChildCount() < wanted) {
        Engine::Instantiate(transform.Children().front()->Object(), &transform);
    }
    while (transform.ChildCount() > wanted) {
        Engine::SceneObject& extra = transform.Children().front()->Object();
        // Detaching lowers the child count at once, so the loop ends whenever the destruction
        // itself takes place.
        extra.GetTransform().SetParent(nullptr);
        Engine::Destroy(extra);
    }
    // All rings are set up again, old ones too, so each call gives new random angles and speeds.
    // The third ring, `i` = 2, has scale 1 - 0.05 * 2 = 0.9.
    for (int i = 0; i < wanted; ++i) {
        Engine::Transform& ring = *transform.Children()[static_cast<std::size_t>(i)];
        ring.SetLocalScale(1.0f - ringShrink * static_cast<float>(i));
        ring.SetLocalPosition(Math::zero);
        ring.SetLocalEulerAngles({static_cast<float>(random.Range(90, 270)), static_cast<float>(random.Range(90, 270)),
                                  static_cast<float>(random.Range(90, 270))});
        if (const auto rotator = ring.Object().GetComponent<GameObjectRotator>()) {
            rotator->speed = {static_cast<float>(random.Range(0, 270)), static_cast<float>(random.Range(40, 90)),
                              static_cast<float>(random.Range(90, 180))};
        }
        const auto renderer = ring.Object().GetComponent<Engine::Renderer>();
        // Materials repeat when rings outnumber them: with three materials the fourth ring takes
        // the first again.
        if (renderer && !materials.empty())
            renderer->SetSharedMaterial(materials[static_cast<std::size_t>(i) % materials.size()]);
    }
}

void VisualSphereViewRingsMasterNumber::Describe(Engine::Fields& fields) {
    fields("digitsMaterials", digitsMaterials)("rendererSingle", rendererSingle);
    fields("rendererDouble0", rendererDouble0)("rendererDouble1", rendererDouble1);
}

void VisualSphereViewRingsMasterNumber::SetNumber(int number) {
    number = std::clamp(number, 0, largestNumber);
    // A digit of -1 hides the renderer. A digit without a material leaves it shown with the
    // material it has.
    const auto show = [this](const Engine::Ref<Engine::Renderer>& renderer, int digit) {
        if (!renderer) return;
        renderer->Object().SetActive(digit >= 0);
        if (digit >= 0 && digit < std::ssize(digitsMaterials))
            renderer->SetSharedMaterial(digitsMaterials[static_cast<std::size_t>(digit)]);
    };
    // 7 lights only the single renderer; 42 hides it and shows 4 and 2; 120 was clamped and shows
    // 9 and 9.
    const bool single = number < 10;
    show(rendererSingle, single ? number : -1);
    show(rendererDouble0, single ? -1 : number / 10);
    show(rendererDouble1, single ? -1 : number % 10);
}

}  // namespace Vessa
