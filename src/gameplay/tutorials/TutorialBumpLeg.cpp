/*
 * Measures the line between the two anchors and turns its length and angle into the leg's place
 * and turn, the piston's stretch and the spacing of the coils. It works from where the anchors are
 * at the call, so it has to run after they have moved.
 */
#include "gameplay/tutorials/TutorialBumpLeg.h"

namespace Vessa {
namespace {

constexpr float degenerate = 1e-15f;

}  // namespace

REGISTER_COMPONENT(TutorialBumpLeg);

void TutorialBumpLeg::Describe(Engine::Fields& fields) {
    fields("leg_0", leg_0)("leg_1", leg_1)("piston", piston)("coils", coils);
}

void TutorialBumpLeg::Refresh() {
    if (!leg_0 || !leg_1) return;
    const Vector3 base = leg_0->Position();
    size = glm::distance(base, leg_1->Position());
    // The angle between the base's line out to the anchor and the leg's line back from the bumper.
    const Vector3 outwards = base - (leg_0->Parent() ? leg_0->Parent()->Position() : Math::zero);
    const Vector3 back = base - leg_1->Position();
    // A line without length has no direction to measure, so the angle is then 0.
    pistonAngle = glm::length(outwards) * glm::length(back) < degenerate ? 0.0f : Math::Angle(outwards, back);

    Engine::Transform& transform = GetTransform();
    // At 90 degrees the leg needs no turn; at 100 it turns by 10 on the positive side and by -10
    // on the other.
    const float turn = leg_0->LocalPosition().x >= 0.0f ? pistonAngle - 90.0f : 90.0f - pistonAngle;
    transform.SetLocalPosition(leg_0->LocalPosition());
    transform.SetLocalRotation(Math::Euler(0.0f, turn, 0.0f));
    if (piston) piston->SetLocalScale({1.0f, 1.0f, size * pistonStretch});
    const float n = static_cast<float>(coils.size());
    for (size_t i = 0; i < coils.size(); ++i) {
        if (!coils[i]) continue;
        const Vector3 at = coils[i]->LocalPosition();
        // Three coils on a leg of 0.9 stand at 0.1, 0.4 and 0.7; a missing coil still keeps its
        // slot.
        coils[i]->SetLocalPosition({at.x, at.y, size / n / 3.0f + size / n * static_cast<float>(i)});
    }
}

}  // namespace Vessa
