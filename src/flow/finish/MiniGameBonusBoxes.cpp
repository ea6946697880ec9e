/*
 * Swings a ball over a row of boxes, each with a multiplier, and drops it into the one beneath
 * when stopped. Show starts an endless swing, in which a value from -1 to 1 sets the ball's place
 * on an arc and the highlighted box together. Stop freezes that value, picks the box from it and
 * plays the rise, the fall and the box's bounce. One tween, `ani`, drives both phases, and StopAni
 * puts the boxes and particles back to rest before either begins. The toy is drawn by its own
 * camera into a picture made on first use.
 */
#include "flow/finish/MiniGameBonusBoxes.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "flow/finish/MiniGameBonusBoxesBox.h"
#include "gameplay/ball/views/VisualSphereBaseController.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {

REGISTER_COMPONENT(MiniGameBonusBoxes);

namespace {
void SetLayerWithChildren(Engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (Engine::Transform* child : object.GetTransform().Children()) SetLayerWithChildren(child->Object(), layer);
}
}  // namespace

// The doubled value rounds to 0 to 4, and the subtraction reverses it, so -1 falls on the last
// box. A value of 0.3 gives 2.6, rounded to 3. On the edges, 0.25 gives 2.5 and -0.25 gives 1.5,
// and both round to 2, so the middle box owns both its borders.
int MiniGameBonusBoxes::BoxIndexAt(float value) {
    // Rounded half to even, as the boxes' edges fall on the halves.
    const auto r = static_cast<int>(std::nearbyint(2.0f * (std::clamp(value, -1.0f, 1.0f) + 1.0f)));
    return boxCount - 1 - r;
}

void MiniGameBonusBoxes::Describe(Engine::Fields& fields) {
    fields("particles", particles)("boxes", boxes)("theBall", theBall)("toyCamera", toyCamera);
    fields("pictureSize", pictureSize)("angle", angle)("circRadius", circRadius)("circCenterZ", circCenterZ);
    fields("ballH", ballH)("ballDrop", ballDrop);
}

void MiniGameBonusBoxes::Awake() {
    // Only the toy's own camera sees it.
    SetLayerWithChildren(Object(), Object().Layer());
}

// Takes the ball's scale once, before an animation can change it. The public entry points call
// this first; a later reading could catch the ball shrunk by UpdateEnterAnimationDown.
void MiniGameBonusBoxes::Init() {
    if (initialized) return;
    initScale = theBall ? theBall->LocalScale() : Math::one;
    initialized = true;
}

// Creates the texture once and returns the same one afterwards, so callers and the camera share
// it.
Engine::Asset<Engine::RenderTexture> MiniGameBonusBoxes::Picture() {
    if (!picture) {
        picture = std::make_shared<Engine::RenderTexture>(pictureSize.x, pictureSize.y, true);
        if (toyCamera) toyCamera->targetTexture = picture;
    }
    return picture;
}

void MiniGameBonusBoxes::SetSphere(Engine::Ref<VisualSphereBaseController> controller) {
    Init();
    sphereController = controller;
    if (!theBall) return;
    // Walks a copy of the list, so that destroying children cannot disturb the loop. This also
    // happens for an empty controller, which thus clears the old ball.
    for (Engine::Transform* child : std::vector(theBall->Children())) Engine::Destroy(child->Object());
    if (!controller) return;
    Engine::Transform& ball = controller->GetTransform();
    ball.SetParent(theBall, false);
    ball.SetLocalPosition(Math::zero);
    ball.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    ball.SetLocalScale(1.0f);
    controller->Show();
    // Awake set the layers before this ball was attached, so its parts need the toy's layer now or
    // the toy's camera would miss them.
    SetLayerWithChildren(theBall->Object(), theBall->Object().Layer());
    if (const Engine::Ref<Engine::MeshRenderer> stand = theBall->Object().GetComponent<Engine::MeshRenderer>()) {
        stand->SetEnabled(false);
    }
}

void MiniGameBonusBoxes::Show() {
    Init();
    // The camera draws into the picture from its first frame on.
    (void)Picture();
    Object().SetActive(true);
    StopAni();
    StartMoveAni();
}

void MiniGameBonusBoxes::Hide() {
    Init();
    StopAni();
    Object().SetActive(false);
}

// Restores the scale that an earlier fall shrank, and places the ball at -1 at once so that it
// does not wait for the first tick. The two swings end where they began, which lets the loop run
// without a jump.
void MiniGameBonusBoxes::StartMoveAni() {
    if (theBall) theBall->SetLocalScale(initScale);
    SetHorizontalMoveValue(-1.0f);
    const auto swing = [this](float v) { SetHorizontalMoveValue(v); };
    ani.Start(*this)
        .Value(-1.0f, 1.0f, swingSeconds, Engine::Ease::InOutQuad, swing)
        .Value(1.0f, -1.0f, swingSeconds, Engine::Ease::InOutQuad, swing)
        .Loop();
}

void MiniGameBonusBoxes::SetHorizontalMoveValue(float value) {
    currValue = value;
    // `angle` is half of the sweep, in degrees: the ball reaches it to either side at -1 and 1.
    const float radians = glm::radians(angle * value);
    const float t = 2.0f * std::abs(value);
    // Lowest over the middle of a box, where |v| is a multiple of a half, and highest between two.
    const float y = ballH - 2.0f * ballDrop * std::abs(t - std::floor(t) - 0.5f);
    if (theBall) {
        theBall->SetLocalPosition({circRadius * std::sin(radians), y, circCenterZ + circRadius * std::cos(radians)});
    }
    Highlight(BoxIndexAt(value));
}

// The multiplier follows the highlight, so after Stop it holds the chosen box's value. It keeps
// its former value when the index has no box.
void MiniGameBonusBoxes::Highlight(int index) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]) boxes[i]->SetHighlighted(static_cast<int>(i) == index);
    }
    if (index >= 0 && index < static_cast<int>(boxes.size()) && boxes[static_cast<std::size_t>(index)]) {
        multiplier = boxes[static_cast<std::size_t>(index)]->multiplier;
    }
}

// Boxes rest at height 0 and scale 1, keeping their x and z. Switching the particles off also
// matters to UpdateEnterAnimationDown, which takes an inactive object as the sign that the burst
// is still to come.
void MiniGameBonusBoxes::StopAni() {
    if (particles) {
        particles->Stop();
        particles->Clear();
        particles->Object().SetActive(false);
    }
    ani.Kill();
    for (const auto& box : boxes) {
        if (!box) continue;
        Engine::Transform& transform = box->GetTransform();
        const Vector3 at = transform.LocalPosition();
        transform.SetLocalScale(1.0f);
        transform.SetLocalPosition({at.x, 0.0f, at.z});
    }
}

// The reset comes first because StartEnterAni reads the box's position as its base; currValue is
// left alone, so the box under the ball is the one entered.
void MiniGameBonusBoxes::Stop() {
    Init();
    StopAni();
    StartEnterAni();
}

void MiniGameBonusBoxes::StartEnterAni() {
    const int index = BoxIndexAt(currValue);
    if (index < 0 || index >= static_cast<int>(boxes.size()) || !boxes[static_cast<std::size_t>(index)] || !theBall) {
        return;
    }
    enterBox = boxes[static_cast<std::size_t>(index)];
    const Vector3 box = enterBox->GetTransform().LocalPosition();
    enterFrom = theBall->LocalPosition();
    enterToAbove = box + 2.0f * Math::up;
    enterToInside = box - 0.3f * Math::up;
    if (particles) particles->GetTransform().SetLocalPosition(box);
    constexpr float riseSeconds = 0.3f;
    constexpr float fallSeconds = 0.3f;
    constexpr float bounceAt = 0.4f;
    constexpr float bounceSeconds = 0.4f;
    // The rise takes 0 to 0.3 s and the fall 0.3 to 0.6 s, while the bounce starts at 0.4 s and so
    // overlaps the fall.
    ani.Start(*this)
        .Value(0.0f, 1.0f, riseSeconds, Engine::Ease::OutSine, [this](float v) { UpdateEnterAnimationUp(v); })
        .Value(0.0f, 1.0f, fallSeconds, Engine::Ease::InSine, [this](float v) { UpdateEnterAnimationDown(v); })
        .At(bounceAt)
        .Value(0.0f, 1.0f, bounceSeconds, Engine::Ease::Linear, [this](float v) { UpdateBoxAnimation(v); });
}

void MiniGameBonusBoxes::UpdateEnterAnimationUp(float value) {
    theBall->SetLocalPosition(enterFrom + (enterToAbove - enterFrom) * Math::Clamp01(value));
}

void MiniGameBonusBoxes::UpdateEnterAnimationDown(float value) {
    theBall->SetLocalPosition(enterToAbove + (enterToInside - enterToAbove) * Math::Clamp01(value));
    // The active flag lets the burst and the finish event happen once, though this runs on every
    // tick past 0.3.
    if (value > 0.3f && particles && !particles->Object().IsActiveSelf()) {
        particles->Object().SetActive(true);
        particles->Play();
        UIPublicEvents::FireOnMiniGameFinish();
    }
    // The ball shrinks away inside the box.
    if (value > 0.7f) theBall->SetLocalScale(initScale * std::max(1.0f - (value - 0.7f) / 0.3f, 0.0f));
}

// Each half runs its own eased 0 to 1, and they meet at height -0.3 and scale 1.1. At 0.25 the
// eased part is 0.75, giving height -0.225 and scale 1.075. The box ends raised to 0.3 and swollen
// to 1.15, and stays so until StopAni.
void MiniGameBonusBoxes::UpdateBoxAnimation(float value) {
    if (!enterBox) return;
    // Down into a dip as the ball lands, then up above its place, swelling all the while.
    const bool dipping = value < 0.5f;
    const float p = Engine::Eased(Engine::Ease::OutQuad, Math::Clamp01(dipping ? 2.0f * value : 2.0f * (value - 0.5f)));
    const float y = dipping ? Math::Lerp(0.0f, -0.3f, p) : Math::Lerp(-0.3f, 0.3f, p);
    const float scale = dipping ? Math::Lerp(1.0f, 1.1f, p) : Math::Lerp(1.1f, 1.15f, p);
    Engine::Transform& box = enterBox->GetTransform();
    const Vector3 at = box.LocalPosition();
    box.SetLocalPosition({at.x, y, at.z});
    box.SetLocalScale(scale);
}

}  // namespace Vessa
