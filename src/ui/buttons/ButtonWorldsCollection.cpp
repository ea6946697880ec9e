/*
 * Shows the number of unopened packs on a badge and animates it with one tween. SetDetails and
 * AddPack first stop the running animation, then write the count, then start a new blink or pop.
 * The badge and its label are optional: where the references are null, only the count is kept.
 */
#include "ui/buttons/ButtonWorldsCollection.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/effects/DoubleBlink.h"

namespace Vessa {

REGISTER_COMPONENT(ButtonWorldsCollection);

void ButtonWorldsCollection::Describe(Engine::Fields& fields) {
    UIButtonShine::Describe(fields);
    fields("buttonLabel", buttonLabel)("buttonNotification", buttonNotification)(
        "notificationLabel", notificationLabel)("packsCount", packsCount);
}

void ButtonWorldsCollection::Init() {
    UIButtonShine::Init();
    // The scale set in the scene is the rest size that each pop ends at and StopNotification
    // restores.
    if (buttonNotification) notificationScale = buttonNotification->GetTransform().LocalScale();
}

void ButtonWorldsCollection::Show(bool instant) {
    UIButtonShine::Show(instant);
}

void ButtonWorldsCollection::OnDisable() {
    StopNotification();
    UIButtonShine::OnDisable();
}

void ButtonWorldsCollection::SetDetails(int count, bool startNotification) {
    packsCount = count;
    StopNotification();
    // Must follow StopNotification, which hides the badge; the other way round, a count of 3
    // without a blink would stay hidden.
    ShowCount();
    if (packsCount > 0 && startNotification) StartNotification();
}

void ButtonWorldsCollection::AddPack() {
    packsCount += 1;
    StopNotification();
    ShowCount();
    StartNotificationPop();
}

void ButtonWorldsCollection::ShowCount() {
    if (notificationLabel) notificationLabel->text = std::to_string(packsCount);
    if (buttonNotification) buttonNotification->Object().SetActive(packsCount > 0);
}

void ButtonWorldsCollection::StopNotification() {
    notificationAni.Kill();
    if (!buttonNotification) return;
    buttonNotification->Object().SetActive(false);
    buttonNotification->GetTransform().SetLocalScale(notificationScale);
}

void ButtonWorldsCollection::StartNotification() {
    StopNotification();
    if (!buttonNotification) return;
    buttonNotification->Object().SetActive(true);
    StartDoubleBlink(notificationAni, *this, &buttonNotification->Object(), blinkSeconds);
}

void ButtonWorldsCollection::StartNotificationPop() {
    StopNotification();
    if (!buttonNotification) return;
    buttonNotification->Object().SetActive(true);
    // With a rest scale of 0.5 the badge jumps to 1.0 and shrinks back to 0.5.
    buttonNotification->GetTransform().SetLocalScale(notificationScale * popScale);
    notificationAni.Start(*this).Scale(buttonNotification, notificationScale, popSeconds, Engine::Ease::OutQuad);
}

}  // namespace Vessa
