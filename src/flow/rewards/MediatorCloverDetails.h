#pragma once

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"

namespace Vessa {

class ScreenCloverDetails;
class ScreenCloverInfo;

/// The clover on a screen of its own, opened from home: the leaves held, and the ones still missing blinking in.
/// The first time, the explanation opens over it by itself.
class MediatorCloverDetails final : public BaseMediator {
public:
    static constexpr std::string_view ppKeyCloverDetailsShown = "cdshn";

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorCloverDetails> Create(SharedData& shared, Engine::Action<> onContinue);
    void Init(Engine::Action<> onContinue);

private:
    void ScreenDetails_OnShown();
    void RefreshCloverDetails();
    void ScreenDetails_OnInfo();
    void ScreenInfo_OnShown();
    void ScreenInfo_OnExit();
    void ScreenDetails_OnExit();
    void OnDestroyMediator() override;

    Engine::Action<> OnContinue;
    Engine::Ref<ScreenCloverDetails> screenDetails;
    Engine::Ref<ScreenCloverInfo> screenInfo;
};

}  // namespace Vessa
