/*
 * Breaks the piggy bank in one chain: ExplodePigHardcoded builds the cutting planes, swaps the
 * intact pig for the breakable one and starts the split, whose callback runs PostSplit to blast
 * shards and coins apart. Apart from that, an event in the idle clip starts a countdown to a wink.
 * Both paths draw from the one `random` generator, so the number of winks so far affects how the
 * pig breaks. Missing references mostly end a step quietly.
 */
#include "gameplay/machines/PigPresenter.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/machines/MeshSplitter.h"
#include "gameplay/machines/PigTrigger.h"

namespace Vessa {

REGISTER_COMPONENT(PigPresenter);

namespace {
constexpr std::string_view idleStartedEvent = "IdleStarted";
constexpr float idleEventAt = 0.02f;  // s into the idle clip
constexpr float shardForce = 1.5f;
constexpr float coinForce = 20.0f;
constexpr float blastRadius = 5.0f;
constexpr float blastLift = 3.0f;
const Vector3 shardBlastOffset{1.0f, 0.0f, -1.0f};
}  // namespace

void PigPresenter::Describe(Engine::Fields& fields) {
    fields("pigTrigger", pigTrigger)("pigBreakPoints", pigBreakPoints)("PigAnimator", pigAnimator);
    fields("ExploadablePig", exploadablePig)("InsideCoins", insideCoins);
}

void PigPresenter::Start() {
    if (!pigAnimator) return;
    // The idle clip tells when it begins, and from then on a wink is due.
    if (!pigAnimator->states.empty()) {
        // The first state is taken to be the idle one, so the order of the animator's states
        // matters here. The search by name keeps a second event from being added to a clip that
        // already has one.
        std::vector<Engine::Animator::ClipEvent>& events = pigAnimator->states.front().events;
        if (std::ranges::none_of(events, [](const auto& event) { return event.name == idleStartedEvent; })) {
            events.push_back({idleEventAt, std::string(idleStartedEvent)});
        }
    }
    pigAnimator->OnClipEvent.Add(*this, &PigPresenter::OnClipEvent);
}

void PigPresenter::OnClipEvent(const std::string& name) {
    if (name != idleStartedEvent) return;
    // With a trigger set, the call goes through it and comes back to IdleStarted by the trigger's
    // own `pigPresenter`.
    if (pigTrigger) {
        pigTrigger->IdleStarted();
    } else {
        IdleStarted();
    }
}

void PigPresenter::IdleStarted() {
    // The event may come again during a countdown; the flag keeps it to one pending wink.
    if (waitingToWink) return;
    StartRoutine(Wink());
}

Engine::Routine PigPresenter::Wink() {
    waitingToWink = true;
    // A draw of 0.5 waits 4 seconds. The flag falls before the wink plays, so the next idle start
    // can begin a new countdown.
    co_await Engine::Seconds(3.0f + 2.0f * random.Value());
    waitingToWink = false;
    AnimatePig(PigAnimation::IdleWink);
}

void PigPresenter::AnimatePig(PigAnimation animation) {
    if (!pigAnimator || !pigAnimator->IsActiveAndEnabled()) return;
    // The animator's state is found by the enumerator's name, so renaming an enumerator means
    // renaming its state too.
    pigAnimator->Play(Engine::EnumName(animation), 0.1f);
}

void PigPresenter::ExplodePigHardcoded() {
    // Five points are needed because the planes below index up to 4.
    if (!pigTrigger || pigBreakPoints.size() < 5 || !exploadablePig) return;
    const Engine::Transform& frame = pigTrigger->GetTransform();
    const auto through = [&](std::size_t point) {
        // A break point's local position is read in the trigger's frame, whatever its own parent
        // is.
        return frame.TransformPoint(pigBreakPoints[point]->LocalPosition());
    };
    const auto randomDirection = [this] {
        const Vector3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        // A draw very near zero has no usable direction, and normalizing it would divide by almost
        // nothing, so up stands in.
        return glm::length(direction) > 1e-3f ? glm::normalize(direction) : Math::up;
    };
    const Vector3 up = frame.TransformDirection(Math::up);
    const Vector3 right = frame.TransformDirection(Math::right);
    const Vector3 forward = frame.TransformDirection(Math::forward);
    const std::array<CuttingPlane, 7> planes{{{through(0), up},
                                              {through(1), up},
                                              {through(1), right},
                                              {through(2), forward},
                                              {through(3), right},
                                              {through(3), randomDirection()},
                                              {through(4), randomDirection()}}};
    pigTrigger->Object().SetActive(false);
    if (const auto body = exploadablePig->GetComponent<Engine::Rigidbody>()) body->SetKinematic(false);
    if (const auto renderer = exploadablePig->GetComponent<Engine::MeshRenderer>()) renderer->SetEnabled(true);
    exploadablePig->SetActive(true);
    const Engine::Ref<MeshSplitter> splitter = exploadablePig->GetComponent<MeshSplitter>();
    if (!splitter) return;
    // The callback may run after this call has returned, so it holds a reference that it can test
    // instead of a bare `this`.
    splitter->Split(planes, [self = Engine::Ref<PigPresenter>(*this)](const MeshSplitter::Pieces& pieces) {
        if (self) self->PostSplit(pieces);
    });
}

void PigPresenter::PostSplit(const std::vector<Engine::Ref<Engine::SceneObject>>& pieces) {
    const Vector3 centre = GetTransform().Position();
    for (const Engine::Ref<Engine::SceneObject>& piece : pieces) {
        if (!piece) continue;
        piece->GetTransform().SetParent(&GetTransform(), true);
        if (const auto body = piece->GetComponent<Engine::Rigidbody>()) {
            // The offset is added in world axes and does not turn with the pig: a centre at (2, 0,
            // 5) puts the blast at (3, 0, 4).
            body->AddExplosionForce(shardForce, centre + shardBlastOffset, blastRadius, blastLift,
                                    Engine::ForceMode::Impulse);
        }
        shardObjects.push_back(piece);
    }
    for (const Engine::Ref<Engine::Rigidbody>& coin : insideCoins) {
        if (!coin) continue;
        // The coin is switched on and made non-kinematic first, since a kinematic body does not
        // answer to forces.
        coin->Object().SetActive(true);
        coin->SetKinematic(false);
        coin->AddExplosionForce(coinForce, centre, blastRadius, blastLift, Engine::ForceMode::Impulse);
        // Coins join the shards' list, so the loop below removes them after the same delay.
        shardObjects.push_back(coin->Object());
    }
    for (const Engine::Ref<Engine::SceneObject>& shard : shardObjects) {
        if (shard) Engine::Destroy(*shard, shardsSeconds);
    }
}

}  // namespace Vessa
