/*
 * Turns named animation clip events into callbacks and public UI events. A card's arrival calls
 * its own action first and then fires the shared deal event; the shuffle fires only a public
 * event, and the idle start does nothing.
 */
#include "flow/gamemodes/CardsEvents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {

REGISTER_COMPONENT(CardsEvents);

void CardsEvents::Describe(Engine::Fields& fields) {
    fields("animator", animator);
}

void CardsEvents::Awake() {
    if (!animator) animator = Object().GetComponent<Engine::Animator>();
    if (animator) animator->OnClipEvent.Add(*this, &CardsEvents::OnClipEvent);
}

void CardsEvents::OnClipEvent(const std::string& name) {
    // The names must match the clips' events exactly; any other name is ignored.
    if (name == "ArrivedCard1") {
        ArrivedCard1();
    } else if (name == "ArrivedCard2") {
        ArrivedCard2();
    } else if (name == "StartShuffle") {
        StartShuffle();
    } else if (name == "IdleStarted") {
        IdleStarted();
    }
}

void CardsEvents::ArrivedCard1() {
    if (OnArrivedCard1) OnArrivedCard1();
    UIPublicEvents::FireOnUICardDeal();
}

void CardsEvents::ArrivedCard2() {
    if (OnArrivedCard2) OnArrivedCard2();
    UIPublicEvents::FireOnUICardDeal();
}

void CardsEvents::StartShuffle() {
    UIPublicEvents::FireOnUICardsShuffle();
}

}  // namespace Vessa
