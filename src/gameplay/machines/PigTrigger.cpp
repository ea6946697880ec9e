/*
 * Passes the idle start and the finished shards on to the presenter; without a presenter both
 * calls do nothing.
 */
#include "gameplay/machines/PigTrigger.h"

#include "gameplay/machines/PigPresenter.h"

namespace Vessa {

REGISTER_COMPONENT(PigTrigger);

void PigTrigger::Describe(Engine::Fields& fields) {
    fields("pigPresenter", pigPresenter);
}

void PigTrigger::IdleStarted() {
    if (pigPresenter) pigPresenter->IdleStarted();
}

void PigTrigger::PostSplit(const std::vector<Engine::Ref<Engine::SceneObject>>& pieces) {
    if (pigPresenter) pigPresenter->PostSplit(pieces);
}

}  // namespace Vessa
