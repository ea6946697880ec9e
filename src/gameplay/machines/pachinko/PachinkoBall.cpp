/*
 * Moves one ball through the physics steps and turns its contacts into the two static events.
 * FixedUpdate pulls and nudges it while it is loose. HandleContact damps or kicks it by comparing
 * a contact with the last two colliders, and OnTriggerEnter ends it in a target.
 */
#include "gameplay/machines/pachinko/PachinkoBall.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoBall);

namespace {
constexpr std::string_view targetsTag = "Targets";
}  // namespace

void PachinkoBall::Describe(Engine::Fields& fields) {
    fields("theRigidbody", theRigidbody)("theCollider", theCollider)("fakeGravity", fakeGravity);
}

float PachinkoBall::GetSize() const {
    return theCollider ? 2.0f * theCollider->Radius() : 0.0f;
}

void PachinkoBall::FixedUpdate() {
    // A waiting ball is kinematic and gets no gravity until DropBalls frees it.
    if (!theRigidbody || theRigidbody->IsKinematic()) return;
    theRigidbody->WakeUp();
    theRigidbody->AddForce(fakeGravity, Engine::ForceMode::Acceleration);
    // A ball balanced on the crown of a pin would stay there: it is rolled off to the side it leans to.
    if (glm::length(theRigidbody->Velocity()) < restingSpeed) {
        const float side = std::fmod(GetTransform().Position().x * 7.31f, 1.0f) < 0.0f ? -1.0f : 1.0f;
        theRigidbody->AddForce(side * restingNudge * Math::right, Engine::ForceMode::Acceleration);
    }
}

// Striking A, B, A, B counts from the third contact, as A is then prevHitCollider; a new piece
// sets the count to 0.
void PachinkoBall::HandleContact(const Engine::Collision& collision) {
    if (!collision.collider) return;
    Engine::Collider& touched = *collision.collider;
    if (prevHitCollider.Get() == &touched) {
        // Back to the piece before the last: the ball rattles between two of them.
        if (theRigidbody && !theRigidbody->IsKinematic()) {
            theRigidbody->SetVelocity(theRigidbody->Velocity() * bounceBackDamping);
        }
    } else if (lastHitCollider.Get() != &touched) {
        sameCollidersHit = 0;
        Shift(touched);
        OnHitOther(*this, collision);
        return;
    }
    // The eleventh repeat in a row kicks the ball, and the count begins again.
    if (++sameCollidersHit > stuckContacts) {
        if (theRigidbody) theRigidbody->AddForce(stuckKick * Math::right, Engine::ForceMode::Acceleration);
        sameCollidersHit = 0;
    }
    Shift(touched);
    OnHitOther(*this, collision);
}

void PachinkoBall::Shift(Engine::Collider& collider) {
    prevHitCollider = lastHitCollider;
    lastHitCollider = collider;
}

void PachinkoBall::OnTriggerEnter(Engine::Collider& other) {
    if (!other.Object().CompareTag(targetsTag)) return;
    // Listeners run first, while the ball is still active and whole.
    OnHitTarget(*this, other);
    Object().SetActive(false);
    Engine::Destroy(Object());
}

}  // namespace Vessa
