/*
 * Places the piggy bank and runs its animations after a wait. The three timed actions share the
 * tween `pending`, which the component kills when it is disabled, so an action still waiting then
 * does not run.
 */
#include "flow/finish/UIPachinkoPiggy.h"

#include "gameplay/machines/PigPresenter.h"

namespace Vessa {

REGISTER_COMPONENT(UIPachinkoPiggy);

void UIPachinkoPiggy::Describe(Engine::Fields& fields) {
    fields("piggyContainer", piggyContainer)("piggyFloor", piggyFloor)("piggyCoin", piggyCoin)("piggy", piggy);
    fields("locationGame", locationGame)("locationBreak", locationBreak);
}

void UIPachinkoPiggy::SetLocation(const OrientedPoint& location) {
    // The position goes to this object but the rotation to the inner container, so without a
    // container the rotation is dropped.
    GetTransform().SetLocalPosition(location.position);
    if (piggyContainer) piggyContainer->SetLocalRotation(location.rotation);
}

void UIPachinkoPiggy::AnimateCoin(float delay) {
    pending.Start(*this).Wait(delay).Call([this] {
        if (piggy) piggy->AnimatePig(PigPresenter::PigAnimation::InsertCoin);
    });
}

void UIPachinkoPiggy::AnimateBreak() {
    // The loop repeats every 4.3 s, 0.3 before the wobble and 4 after it, until `pending` is
    // killed.
    pending.Start(*this)
        .Wait(breakLoopPause)
        .Call([this] {
            if (piggy) piggy->AnimatePig(PigPresenter::PigAnimation::Break);
        })
        .Wait(breakLoopSeconds)
        .Loop();
}

void UIPachinkoPiggy::Explode(float delay) {
    pending.Start(*this).Wait(delay).Call([this] {
        if (piggy) piggy->ExplodePigHardcoded();
    });
}

void UIPachinkoPiggy::SetActiveCoin(bool state) {
    if (piggyCoin) piggyCoin->SetActive(state);
}

}  // namespace Vessa
