#pragma once

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"

namespace Vessa {

/// The step of loading that starts what may only run after consent: analytics, ads and the platform account.
class MediatorLoadWithConsent final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorLoadWithConsent> Create(SharedData& shared, Engine::Action<> onFinishAction);
    void Init(Engine::Action<> onFinishAction);

private:
    void Load();
    void Finish();

    Engine::Action<> onFinish;
};

}  // namespace Vessa
