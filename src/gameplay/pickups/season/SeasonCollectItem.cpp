/*
 * Spins a season pickup over the road and, once it is collected, flies it onto the bar and counts
 * the bar up. A collection stores its counts first, because the bar and the later count-up both
 * read them, then switches the pickup off, holds the overlay camera, shows the bar at the old
 * count and starts the flight. Two callbacks end the sequence: the landing hides the piece and
 * raises the count, and a later one releases the camera and hides the bar. Items and packs share
 * this path and differ in end scale and timing.
 */
#include "gameplay/pickups/season/SeasonCollectItem.h"

#include <set>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/util/Utils.h"
#include "ui/UIPublicEvents.h"
#include "ui/season/UISeasonIngameContainer.h"

namespace Vessa {

REGISTER_COMPONENT(SeasonCollectItem);
REGISTER_COMPONENT(SeasonCollectPack);

namespace {

void SpinAboutZ(const Engine::Ref<Engine::SceneObject>& object, float degreesPerSecond) {
    if (!object) return;
    Engine::Transform& transform = object->GetTransform();
    // The step is multiplied on the right, so the piece turns about its own Z axis however it is
    // tilted. At 60 degrees a second and a frame of 0.02 s it turns by 1.2 degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               Math::Euler({0.0f, 0.0f, degreesPerSecond * Engine::Time::DeltaTime()}));
}

/// 3 m along the ray from the overlay camera through the bar's point on the screen, in the camera's space.
std::optional<Vector3> EndOnBar(const std::optional<Vector3>& target, const Engine::Ref<Engine::Camera>& uiCamera,
                                const Engine::Ref<Engine::Camera>& overlay) {
    // The bar lives in the interface camera's world and the piece in the overlay camera's, so the
    // point passes through screen coordinates, which both share. If the bar or either camera is
    // absent there is no end, and the caller picks a fallback.
    if (!target || !uiCamera || !overlay) return std::nullopt;
    const Vector3 screen = uiCamera->WorldToScreenPoint(*target);
    const Engine::Ray ray = overlay->ScreenPointToRay({screen.x, screen.y});
    return overlay->GetTransform().InverseTransformPoint(ray.origin + ray.direction * SeasonFlight::depth);
}

}  // namespace

void MoveToOverlayLayer(Engine::SceneObject& object, const Engine::Camera& overlay) {
    TelvaneX::Utils::SetLayerWithChildren(object.GetTransform(), overlay.Object().Layer());
}

void SeasonFlight::Begin(Engine::Transform& piece, Engine::Camera& overlay) {
    // Reparenting comes first: the pose read below must be relative to the camera, because Step
    // interpolates in that space.
    piece.SetParent(&overlay.GetTransform(), true);
    startPosition = piece.LocalPosition();
    startRotation = piece.LocalRotation();
    startScale = piece.LocalScale();
}

void SeasonFlight::DescribeStartPoses(Engine::Fields& fields, std::string_view piece, std::span<SeasonFlight> flights) {
    // The names live as long as the fields that hold them.
    static std::set<std::string, std::less<>> names;
    // Nodes of a std::set never move, so a view handed out earlier stays valid as more names go
    // in. Asking for the same text again returns the stored string instead of adding one.
    const auto name = [](std::string text) -> std::string_view { return *names.insert(std::move(text)).first; };
    // Three separate loops keep all positions before all rotations and all scales: for "Egg" the
    // keys run aniStartPositionEgg0, aniStartPositionEgg1 and so on, and only then
    // aniStartRotationEgg0.
    for (std::size_t index = 0; index < flights.size(); ++index)
        fields(name(fmt::format("aniStartPosition{}{}", piece, index)), flights[index].startPosition);
    for (std::size_t index = 0; index < flights.size(); ++index)
        fields(name(fmt::format("aniStartRotation{}{}", piece, index)), flights[index].startRotation);
    for (std::size_t index = 0; index < flights.size(); ++index)
        fields(name(fmt::format("aniStartScale{}{}", piece, index)), flights[index].startScale);
}

void SeasonFlight::Step(Engine::Transform& piece, float v, const Vector3& end, const Vector3& endScale) const {
    // Movement and scale run ahead of the turn: at v = 0.5 the piece has covered 0.75 of its way
    // but only half of its rotation.
    const float moved = Math::Clamp01(Engine::Eased(Engine::Ease::OutQuad, v));
    const float turned = Math::Clamp01(Engine::Eased(Engine::Ease::InOutSine, v));
    piece.SetLocalPosition(Math::Lerp(startPosition, end, moved));
    piece.SetLocalRotation(Math::Lerp(startRotation, Math::Euler(finalEuler), turned));
    piece.SetLocalScale(Math::Lerp(startScale, endScale, moved));
}

// What items and packs share

void SeasonCollectable::SetCollected(bool state) {
    // Switching the object off also hides whatever is still parented to it, so a piece that has to
    // be seen flying must hang under the overlay camera instead.
    isRotating = !state;
    isCollected = state;
    if (triggerCollider) triggerCollider->SetEnabled(!state);
    Object().SetActive(!state);
}

void SeasonCollectable::EnablePhysics(bool state) {
    // A general switch-on of the level's physics must not bring back the trigger of a pickup that
    // is already collected.
    if (triggerCollider) triggerCollider->SetEnabled(state && !isCollected);
}

std::optional<Vector3> SeasonCollectable::GetAnimationTarget() const {
    return uiSeasonIngameContainer ? uiSeasonIngameContainer->GetAnimationTarget() : std::nullopt;
}

Vector3 SeasonCollectable::FlightEnd(const Vector3& fallback) const {
    // This is worked out anew at each step of a flight, which is how a moving bar is followed.
    // Falling back to the start position leaves the piece in place while it still turns and
    // shrinks.
    return EndOnBar(GetAnimationTarget(), targetUICamera, transitionCamera).value_or(fallback);
}

void SeasonCollectable::HideProgress() {
    if (uiSeasonIngameContainer) uiSeasonIngameContainer->Hide(false);
}

void SeasonCollectable::SetProgress(int amountFrom, int amountTo, float duration, float delay) {
    if (uiSeasonIngameContainer) uiSeasonIngameContainer->SetProgress(amountFrom, amountTo, duration, delay);
}

void SeasonCollectable::BeginCollect(int count, int milestones, int collected) {
    itemsCount = count;
    completedMilestones = milestones;
    itemsCollected = collected;
    StopAni();
    SetCollected(true);
    HoldOverlay();
}

void SeasonCollectable::ShowBarBeforeCollect(bool doubled) {
    if (!uiSeasonIngameContainer) return;
    UISeasonIngameContainer& bar = *uiSeasonIngameContainer;
    bar.Show(false);
    bar.SetCompletedMilestones(completedMilestones);
    // With 7 items before the collection and 2 brought by it, the bar opens at 7 here and
    // CountUpBar later takes it to 9.
    bar.SetProgress(itemsCount);
    bar.ShowDouble(doubled);
}

void SeasonCollectable::FlyItemToBar(float endScaleShare, float finishAt, Engine::Tween::Callback landed) {
    MoveToOverlayLayer(*item, *transitionCamera);
    Engine::Transform& piece = item->GetTransform();
    flight.Begin(piece, *transitionCamera);
    // The scale is read after Begin, so it is the one relative to the camera. A share of 0.15
    // turns a scale of 2 into 0.3; a share of 0 leaves aniFinalScale as it was.
    if (endScaleShare > 0.0f) aniFinalScale = piece.LocalScale() * endScaleShare;
    const Engine::Ref<Engine::Transform> pieceRef = &piece;
    // The tween itself is linear because Step applies its own easing. For an item the piece lands
    // at 0.8 s, and the closing callback comes at 2.0 s, which leaves the bar time to count in
    // between.
    ani.Start(*this)
        .Progress(SeasonFlight::seconds, Engine::Ease::Linear,
                  [this, pieceRef](float v) {
                      if (pieceRef) flight.Step(*pieceRef, v, FlightEnd(flight.startPosition), aniFinalScale);
                  })
        .Call(std::move(landed))
        .At(finishAt)
        .Call([this] { OnCollectFinished(); });
}

void SeasonCollectable::OnCollectFinished() {
    ReleaseOverlay();
    // HideProgress is virtual, so a pickup that reports to a bar of its own hides that one here.
    HideProgress();
}

// The item

void SeasonCollectItem::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("item", item)("originalItem", originalItem)("doubleItem", doubleItem);
    fields("isRotating", isRotating)("isCollected", isCollected)("rotationSpeed", rotationSpeed);
}

void SeasonCollectItem::Update() {
    if (isRotating) SpinAboutZ(item, rotationSpeed);
}

void SeasonCollectItem::SetDouble() {
    // A set doubleItem marks the pair as already made, so a second call changes nothing.
    if (!item || doubleItem) return;
    Engine::Transform& single = item->GetTransform();
    Engine::SceneObject& holder = Engine::SceneObject::Create("Double Item");
    Engine::Transform& frame = holder.GetTransform();
    frame.SetParent(single.Parent(), false);
    frame.SetLocalPosition(single.LocalPosition());
    frame.SetLocalRotation(single.LocalRotation());
    frame.SetLocalScale(1.0f);
    // The single is remembered before `item` is redirected to the holder below.
    originalItem = item;
    // The holder already has the single's position and rotation, so the pair turns about the point
    // where the single stood.
    single.SetParent(&frame, true);
    doubleItem = &Engine::Instantiate(*originalItem, &frame);
    single.SetLocalPosition({-0.5f, 0.0f, 0.0f});
    doubleItem->GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
    // From here the spin, the flight and the final hiding act on the holder, and so on both items
    // at once.
    item = &holder;
}

void SeasonCollectItem::ShowProgress() {
    ShowBarBeforeCollect(itemsCollected > 1);
}

void SeasonCollectItem::OnItemTransitionFinish() {
    if (item) item->SetActive(false);
    CountUpBar(barCountSeconds, barCountDelay);
}

void SeasonCollectItem::StartCollectAnimation(int count, int milestones, int collected) {
    BeginCollect(count, milestones, collected);
    ShowProgress();
    if (!item || !transitionCamera) {
        // Without the overlay the count still goes up.
        CountUpBar(barCountSeconds, barCountDelay);
        return;
    }
    FlyItemToBar(0.0f, cameraOffAfter, [this] { OnItemTransitionFinish(); });
}

// The pack

void SeasonCollectPack::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    // The speed is stored as "rotateSpeed" here but as "rotationSpeed" in the item, so data
    // written for one does not fit the other.
    fields("triggerCollider", triggerCollider)("item", item)("rotateSpeed", rotateSpeed)("isRotating", isRotating);
    fields("isCollected", isCollected);
}

void SeasonCollectPack::Update() {
    if (isRotating) SpinAboutZ(item, rotateSpeed);
}

void SeasonCollectPack::ShowProgress() {
    PrepareBar();
}

// The pack as a whole flies, for a template without pieces of its own.
void SeasonCollectPack::StartCollectAnimation(int count, int milestones, int collected) {
    BeginCollect(count, milestones, collected);
    ShowProgress();
    if (!item || !transitionCamera) {
        CountUpBar(barCountSeconds, barCountDelay);
        return;
    }
    FlyItemToBar(finalScaleShare, SeasonCollectItem::cameraOffAfter, [this] {
        UIPublicEvents::FireUIUpgradeSphere();
        if (item) item->SetActive(false);
        CountUpBar(barCountSeconds, barCountDelay);
    });
}

}  // namespace Vessa
