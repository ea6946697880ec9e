/*
 * Fits a propeller skin to a number of blades, their length and the size of the hub. Empty
 * references are dropped first, then surplus blades are discarded or missing ones copied, and only
 * after that are the hub and blades posed, so kept and copied blades end up alike.
 */
#include "gameplay/obstacles/skinned/SkinPropeller.h"

#include "engine/core/Fields.h"

namespace Vessa {

REGISTER_COMPONENT(SkinPropeller);
REGISTER_COMPONENT(SkinPropellerTreeLog);

void SkinPropeller::Describe(Engine::Fields& fields) {
    fields("blades", blades)("hub", hub);
}

int SkinPropeller::BladesFor(int bladesCount) {
    const int count = std::min(bladesCount, mostBlades);
    // Zero and negative requests give one blade too, which also keeps the division of the full
    // circle by this count valid.
    return count < 2 ? 1 : count;
}

void SkinPropeller::SetSize(int bladesCount, float length, float hubSize) {
    ResetPose(Math::one);
    std::erase_if(blades, [](const Engine::Ref<Engine::SceneObject>& blade) { return !blade; });
    // Extra blades are copied from an existing one, so with none left the fit stops here and the
    // hub keeps its size and place.
    if (blades.empty()) return;
    const int count = BladesFor(bladesCount);
    while (std::ssize(blades) > count) {
        Discard(*blades.front());
        blades.erase(blades.begin());
    }
    while (std::ssize(blades) < count) {
        const Engine::SceneObject& first = *blades.front();
        Engine::SceneObject& copy = Engine::Instantiate(first, first.GetTransform().Parent());
        copy.GetTransform().SetLocalScale(first.GetTransform().LocalScale());
        copy.GetTransform().SetLocalPosition(first.GetTransform().LocalPosition());
        blades.emplace_back(copy);
    }

    const Vector3 lift = Math::up * (hubSize * 0.5f);
    if (hub) {
        hub->SetLocalScale(Vector3(hubSize));
        hub->SetLocalPosition(lift);
    }
    for (int i = 0; i < count; ++i) {
        auto& transform = blades[static_cast<size_t>(i)]->GetTransform();
        transform.SetLocalScale({hubSize, hubSize, length});
        transform.SetLocalPosition(lift);
        // Whole degrees, as the blades were always spread: seven stand 51 degrees apart.
        const int degrees = 360 * i / count;
        transform.SetLocalEulerAngles({0.0f, static_cast<float>(degrees), 0.0f});
    }
}

}  // namespace Vessa
