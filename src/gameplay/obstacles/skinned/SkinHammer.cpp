/*
 * Stretches a hammer's handle from the hinge and sets its head at the far end.
 */
#include "gameplay/obstacles/skinned/SkinHammer.h"

#include "engine/core/Fields.h"

namespace Vessa {

REGISTER_COMPONENT(SkinHammer);
REGISTER_COMPONENT(SkinHammerMace);

void SkinHammer::Describe(Engine::Fields& fields) {
    fields("handle", handle)("head", head);
}

void SkinHammer::SetSize(float lenght, float headSize) {
    ResetPose(Math::one);
    if (handle) handle->SetLocalScale({1.0f, 1.0f, lenght - headSize * 0.5f});
    if (head) {
        head->SetLocalScale(Vector3(headSize));
        // For a length of 3 and a head of 1, the handle is 2.5 long and the head's middle sits at
        // -2.5, so its far side reaches -3.
        head->SetLocalPosition({0.0f, 0.0f, headSize * 0.5f - lenght});
    }
}

void SkinHammerMace::Describe(Engine::Fields& fields) {
    SkinHammer::Describe(fields);
    fields("maceArm", maceArm);
}

}  // namespace Vessa
