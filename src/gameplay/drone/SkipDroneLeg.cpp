#include "gameplay/drone/SkipDroneLeg.h"

namespace Vessa {

REGISTER_COMPONENT(SkipDroneLeg);

void SkipDroneLeg::Describe(Engine::Fields& fields) {
    fields("anchor", anchor)("legsParent", legsParent)("leg0", leg0)("leg1", leg1);
    fields("initialLegLenght", initialLegLenght);
}

void SkipDroneLeg::SetLegAnchor(const Vector3& worldPos) {
    constexpr float tiny = 0.00001f;
    const Vector3 local = GetTransform().InverseTransformPoint(worldPos);
    // The leg swings only in its own y-z plane.
    anchorPos = {0.0f, local.y, local.z};
    length = glm::length(anchorPos);
    forward = length > tiny ? anchorPos / length : Math::zero;
    // Out of reach, both segments stretch to half the distance each and the leg goes straight.
    currLegLenght = length > 2.0f * initialLegLenght ? length * 0.5f : initialLegLenght;
    angle = std::acos(Math::Clamp(length * 0.5f / currLegLenght, -1.0f, 1.0f)) * Math::radToDeg;
    if (legsParent && length > tiny) {
        legsParent->SetLocalRotation(Math::LookRotation(forward, local.z < 0.0f ? Math::down : Math::up));
    }
    if (leg0) {
        leg0->SetLocalScale({1.0f, 1.0f, currLegLenght});
        leg0->SetLocalEulerAngles({-angle, 0.0f, 0.0f});
    }
    if (leg1) {
        leg1->SetLocalPosition({0.0f, currLegLenght * std::sin(angle * Math::degToRad), length * 0.5f});
        leg1->SetLocalEulerAngles({angle, 0.0f, 0.0f});
        leg1->SetLocalScale({1.0f, 1.0f, currLegLenght});
    }
}

}  // namespace Vessa
