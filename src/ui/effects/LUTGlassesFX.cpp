/*
 * Moves a glasses model between a stored resting pose and a fixed worn pose. SetDetails works out
 * the resting pose from a screen point and has to run before either flight, since both read
 * poseOff. One tween carries both flights, so Show's kill ends whichever is running.
 */
#include "ui/effects/LUTGlassesFX.h"

#include "engine/render/Camera.h"
#include "ui/effects/LUTGlasses.h"

REGISTER_COMPONENT(LUTGlassesFX);

using Engine::Ease;

void LUTGlassesFX::Describe(Engine::Fields& fields) {
    fields("glasses", glasses)("theCamera", theCamera)("glassesColors", glassesColors);
}

void LUTGlassesFX::SetDetails(const Vector2& screenPos, const Vector3& eulerAngles, const Vector3& scale,
                              int roadTrip) {
    constexpr float distance = 10.0f;
    Engine::Transform& model = glasses->GetTransform();
    model.SetPositionAndRotation(theCamera->ScreenPointToRay(screenPos).PointAt(distance), Math::Euler(eulerAngles));
    model.SetLocalScale(scale);
    // The model is placed in world space but its pose is kept in local terms, the form in which
    // Fly sets the rotation.
    poseOff = {model.LocalPosition(), model.LocalRotation(), scale};
    SetColor(roadTrip);
}

void LUTGlassesFX::SetColor(int roadTrip) {
    // Trip 1 takes entry 0. Trip 0 gives -1, which wraps to a huge index and so, like a trip past
    // the end, gets the default colours.
    const auto index = static_cast<std::size_t>(roadTrip - 1);
    const GlassesColors colors = index < glassesColors.size() ? glassesColors[index] : GlassesColors();
    glasses->SetColors(colors.rims, colors.lens);
}

void LUTGlassesFX::Show(bool showRims) {
    StopAni();
    Object().SetActive(true);
    glasses->ShowRims(showRims);
}

void LUTGlassesFX::ShowAniPutOn(float duration) {
    glasses->ShowRims(true);
    Fly(poseOff, PoseOn(), duration, Ease::OutSine, Ease::OutQuad);
}

void LUTGlassesFX::ShowAniPutOff(float duration) {
    Fly(PoseOn(), poseOff, duration, Ease::InSine, Ease::InQuad).OnComplete([this] { glasses->ShowRims(false); });
}

LUTGlassesFX::Pose LUTGlassesFX::PoseOn() {
    return {{-0.155f, 0.05f, -0.05f}, Math::Euler(0.0f, 180.0f, 0.0f)};
}

Engine::Tween& LUTGlassesFX::Fly(const Pose& from, const Pose& to, float duration, Ease moveEase, Ease turnEase) {
    Engine::Transform& model = glasses->GetTransform();
    // The turn has no From, unlike the move and the scale, so its starting rotation is set by
    // hand.
    model.SetLocalRotation(from.rotation);
    return ani.Start(*this)
        .Move(model, to.position, duration, moveEase)
        .From(from.position)
        .Join()
        .Rotate(model, to.rotation, duration, turnEase)
        .Join()
        .Scale(model, to.scale, duration, Ease::Linear)
        .From(from.scale);
}
