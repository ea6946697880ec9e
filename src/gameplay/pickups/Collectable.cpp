/*
 * Spins a pickup in place and, once it is collected, either hides its visible child or flies it
 * over a target and into it. Rest stores the child's pose before it is moved, and Reset returns to
 * that pose from either ending. In between, isCollected stops the spin and keeps the trigger off.
 * The loaders at the end create pickups by type, with coins optionally taken from a shared pool.
 */
#include "gameplay/pickups/Collectable.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/resources/SharedPools.h"

namespace Vessa {
namespace {

constexpr float legSeconds = 0.333f;
constexpr float arrivalScale = 0.5f;

}  // namespace

void Collectable::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("uniqueID", uniqueID)("type", type)("trigger", trigger)("container", container);
    fields("rotateSpeed", rotateSpeed)("abovePos", abovePos)("collectRotateSpeed", collectRotateSpeed);
}

// Takes the pose at the first call and keeps it from then on, so it has to be called before the
// container is first moved or scaled. Reset, Collect and the physics switch each do so.
const Collectable::RestPose& Collectable::Rest() {
    if (!rest) rest = {container->LocalPosition(), container->LocalScale()};
    return *rest;
}

void Collectable::Reset() {
    const RestPose& pose = Rest();
    // Comes before the pose is restored, or a running flight would move the container away again.
    StopTweens();
    container->Object().SetActive(true);
    trigger->SetEnabled(true);
    container->SetLocalPosition(pose.position);
    container->SetLocalScale(pose.scale);
    // It spins about the vertical, whatever the slope of the road.
    const Vector3 heading = GetTransform().Up();
    container->SetRotation(Math::LookRotation(Math::up, {heading.x, 0.0f, heading.z}));
    isCollected = false;
}

void Collectable::OnLevelEnablePhysics(bool state) {
    Rest();
    // A pickup already taken keeps its trigger off when the physics come back on, so that it is not taken twice.
    trigger->SetEnabled(state && !isCollected);
}

void Collectable::OnUpdate() {
    if (!isCollected) container->Rotate(Math::forward * rotateSpeed * Engine::Time::DeltaTime());
}

void Collectable::Collect(bool instant) {
    Rest();
    isCollected = true;
    trigger->SetEnabled(false);
    if (instant) {
        container->Object().SetActive(false);
    } else {
        DoCollectAnimation();
    }
}

OrientedPoint Collectable::FlyFrame() const {
    // Without a target the flight is centred on the pickup itself, and without a camera its axes
    // are the world's.
    return {(target ? *target : GetTransform()).Position(), cam ? cam->GetTransform().Rotation() : Math::identity};
}

void Collectable::DoCollectAnimation() {
    using enum Engine::Ease;
    // The frame is taken anew at every step, so that the pickup homes in on the moving ball.
    const auto leg = [this](Vector3 from, Vector3 to) {
        return
            [this, from, to](float t) { container->SetPosition(FlyFrame().TransformPoint(Math::Lerp(from, to, t))); };
    };
    const auto spin = [this](float) {
        container->Rotate(Math::forward * collectRotateSpeed * Engine::Time::DeltaTime());
    };
    // The first leg starts from the container's present place, expressed in the moving frame, so
    // the pickup doesn't jump. Halfway through its time OutQuad gives 0.75, which leaves a quarter
    // of the way to abovePos.
    flight.Start(*this).Progress(legSeconds, OutQuad,
                                 leg(FlyFrame().InverseTransformPoint(container->Position()), abovePos));
    // The second leg ends at the frame's origin, which is the target's position, while the pickup
    // shrinks to half size.
    flight.Progress(legSeconds, InQuad, leg(abovePos, Math::zero))
        .Join()
        .Scale(container, arrivalScale, legSeconds, InSine)
        .From(1.0f);
    // Placed at 0 s, the spin runs alongside both legs: 720°/s for 0.666 s is about 480°.
    flight.At(0.0f).Progress(2.0f * legSeconds, Linear, spin);
    flight.OnComplete([this] { container->Object().SetActive(false); });
}

}  // namespace Vessa

Engine::Ref<Vessa::Collectable> ResourceHandler::GetCollectableCoin() {
    constexpr SharedPool coins{"Prefabs/_Level/CollectableCoin", 10, 100};
    return coins.Get<Vessa::Collectable>();
}

Engine::Ref<Vessa::Collectable> ResourceHandler::LoadCollectable(Vessa::CollectableTypes type, bool pooled) {
    constexpr std::array names{"", "CollectableCoin", "CollectableBanana", "CollectableBomb", "CollectableWorldToken"};
    // The type's value is shifted by one: 0 picks "CollectableCoin" and 3 "CollectableWorldToken".
    // A value past the end makes at() throw.
    const std::string name = names.at(static_cast<std::size_t>(static_cast<int>(type)) + 1);
    const auto prefab = Engine::Assets::TryLoad<Engine::Template>("Prefabs/_Level/" + name);
    if (!prefab) {
        Engine::Log::Error("Collectable of type {} NOT FOUND in Resources/Prefabs/_Level/!", Engine::EnumName(type));
        return nullptr;
    }
    if (pooled && type == Vessa::CollectableTypes::coin) return GetCollectableCoin();
    Engine::SceneObject& instance = prefab->Instantiate();
    instance.SetName(name);
    return instance.GetComponent<Vessa::Collectable>();
}
