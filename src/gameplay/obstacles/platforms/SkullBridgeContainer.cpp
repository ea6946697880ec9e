/*
 * Builds a bridge of loose planks and aims a skull's beams at the one under the ball. LayOut fits
 * the number of planks to the bridge's length by copying plank0, and Start numbers and places
 * them. While the ball is inside the trigger, each frame finds the plank below it from its
 * position along the bridge, hits that plank and swings the beams towards it. The order of the
 * planks list has to match their order along the bridge, since lookup goes by index.
 */
#include "gameplay/obstacles/platforms/SkullBridgeContainer.h"

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/BallTriggers.h"
#include "gameplay/obstacles/platforms/SkullBridgeHead.h"
#include "gameplay/obstacles/platforms/SkullBridgePlank.h"

namespace Vessa {
namespace {

constexpr float stagger = 0.2f;        // m that a plank may stand aside of the middle, either way
constexpr float plankDepth = -0.125f;  // the planks' middles, below the bridge's origin
const Vector3 ballToRoad{0.0f, -0.5f, 0.0f};
constexpr float beamLift = 0.3f;      // m above the plank that the beams aim at
constexpr float beamFollow = 10.0f;   // share of the way a second
constexpr float widestSpread = 0.5f;  // m either way, once the planks are a quarter long

}  // namespace

REGISTER_COMPONENT(SkullBridgeContainer);

void SkullBridgeContainer::Describe(Engine::Fields& fields) {
    fields("skullBridgeHead", skullBridgeHead)("boxCollider", boxCollider)("planks", planks)("plank0", plank0);
    fields("bridgeLength", bridgeLength)("bridgeWidth", bridgeWidth)("planksGap", planksGap)("plankWidth", plankWidth);
}

void SkullBridgeContainer::PlacePlank(SkullBridgePlank& plank, int index) const {
    const float pitch = planksGap + plankWidth;
    // Drawn afresh on each call, so the planks stand differently after LayOut and after Start.
    const float aside = Engine::Random::Range(-stagger, stagger);
    // Half a pitch puts the plank in the middle of its slot: with a gap of 0.1 and a width of 0.9,
    // plank 0 lies at 0.5 and plank 3 at 3.5.
    plank.GetTransform().SetLocalPosition({pitch * 0.5f + pitch * static_cast<float>(index), aside, plankDepth});
    plank.GetTransform().SetLocalRotation(Math::Euler({0.0f, 90.0f, 90.0f}));
}

void SkullBridgeContainer::LayOut() {
    if (boxCollider) {
        boxCollider->SetCenter({bridgeLength * 0.5f, 0.0f, -0.4f});
        boxCollider->SetSize({bridgeLength - planksGap, bridgeWidth, 1.0f});
    }
    if (!plank0) return;
    // Only whole planks count: a length of 10.5 with a pitch of 1 gives 10, and the rest stays
    // open at the far end.
    const int count = Math::FloorToInt(bridgeLength / (plankWidth + planksGap));
    Engine::Transform& holder = *plank0->GetTransform().Parent();
    // A count below two, or one that already fits, keeps the present planks and only places them
    // again.
    if (count >= 2 && count != static_cast<int>(planks.size())) {
        for (const auto& plank : planks) {
            // The first plank is spared because the copies below are made from it.
            if (plank && plank != plank0) Engine::DestroyImmediate(plank->Object());
        }
        planks = {plank0};
        for (int i = 1; i < count; ++i) {
            Engine::SceneObject& copy = Engine::Instantiate(plank0->Object(), &holder);
            copy.SetName(fmt::format("Plank_{:02}", i));
            planks.emplace_back(copy.GetComponent<SkullBridgePlank>());
        }
    }
    for (size_t i = 0; i < planks.size(); ++i) {
        if (planks[i]) PlacePlank(*planks[i], static_cast<int>(i));
    }
}

void SkullBridgeContainer::Start() {
    for (size_t i = 0; i < planks.size(); ++i) {
        if (!planks[i]) continue;
        planks[i]->Init(static_cast<int>(i));
        PlacePlank(*planks[i], static_cast<int>(i));
    }
    sphereEntered = false;
    UpdateRays();
}

SkullBridgePlank* SkullBridgeContainer::PlankAt(const Vector3& localPoint) const {
    // Points before the bridge are turned away ahead of the cast, as a negative value has no valid
    // unsigned index.
    if (localPoint.x <= 0.0f) return nullptr;
    // The reverse of PlacePlank: with a pitch of 1, an x of 3.5 falls to plank 3. A gap counts as
    // part of its slot, and past the last plank there is none.
    const auto index = static_cast<size_t>(std::floor(localPoint.x / (plankWidth + planksGap)));
    return index < planks.size() ? planks[index].Get() : nullptr;
}

void SkullBridgeContainer::OnTriggerEnter(Engine::Collider& other) {
    if (!IsBall(other)) return;
    sphereEntered = true;
    const Engine::Ref<Gameplay> gameplay = Gameplay::Instance();
    if (gameplay && gameplay->GetVessaTarget()) {
        // Both the target and its smoothed follower jump to the ball, so the beams do not sweep in
        // from where they last pointed.
        raysTargetPosition = raysTargetPositionCurr =
            gameplay->GetVessaTarget()->position + ballToRoad + Math::up * beamLift;
    }
    UpdateRays();
}

void SkullBridgeContainer::OnTriggerExit(Engine::Collider& other) {
    if (!IsBall(other)) return;
    sphereEntered = false;
    UpdateRays();
}

void SkullBridgeContainer::LateUpdate() {
    if (sphereEntered) UpdateRays();
}

void SkullBridgeContainer::UpdateRays() {
    const Engine::Ref<Gameplay> gameplay = Gameplay::Instance();
    const auto ball = gameplay ? gameplay->GetVessaTarget() : nullptr;
    // Without a ball on the bridge the beams are hidden, and the planks are neither looked up nor
    // hit.
    if (!ball || !sphereEntered) {
        if (skullBridgeHead) skullBridgeHead->SetBeamsVisible(false);
        return;
    }
    const Vector3 underBall = ball->position + ballToRoad;
    SkullBridgePlank* plank = PlankAt(GetTransform().InverseTransformPoint(underBall));
    if (plank) {
        // Comes on every frame that the ball stays over the plank, not once for each touch.
        plank->Hit();
        raysTargetPosition = plank->GetTransform().Position() + Math::up * beamLift;
        // Keeps the smallest whole scale met so far, so the spread of the beams widens as planks
        // shrink and does not narrow again on a fuller one.
        plankScale = std::min(plankScale, std::floor(plank->GetTransform().LocalScale().x));
    } else {
        raysTargetPosition = underBall + Math::up * beamLift;
    }
    if (!skullBridgeHead || !skullBridgeHead->raycastPoint) return;
    // A frame of 0.02 s closes a fifth of the distance. The clamp keeps frames longer than 0.1 s
    // from overshooting the target.
    const float share = Math::Clamp(beamFollow * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    raysTargetPositionCurr = Math::Lerp(raysTargetPositionCurr, raysTargetPosition, share);
    Engine::Transform& eyes = *skullBridgeHead->raycastPoint;
    eyes.LookAt(raysTargetPositionCurr);
    // A scale of 3 or more gives no spread, 2 gives 0.25 and 1 gives the full 0.5.
    const float spread = Math::Clamp((3.0f - plankScale) / 2.0f, 0.0f, 1.0f) * widestSpread;
    // The distance is measured in the world, so dividing by the scale of the eyes turns it into
    // their local units.
    const float length = glm::distance(eyes.Position(), raysTargetPositionCurr) / eyes.LossyScale().x;
    skullBridgeHead->AimBeams(spread, length);
    // Over no plank, or one that is switched off, the aim still follows the ball but the beams
    // stay hidden.
    skullBridgeHead->SetBeamsVisible(plank && plank->Object().IsActiveInHierarchy());
}

}  // namespace Vessa
