#pragma once

#include <string>

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "flow/rewards/SlotsReward.h"

namespace Vessa {

class SlotMachine;
class UISlotMachine;

/// One spin of the slot machine. The outcome follows the economy's fixed table at the player's spin count and is
/// settled when the screen opens; Spin only plays the wheels, and Collect pays, once, and closes.
class MediatorSlotMachine final : public BaseMediator {
public:
    enum class OpenSource { core_game };

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorSlotMachine> Create(SharedData& shared, Engine::Ref<SlotMachine> slotMachine,
                                                   Engine::Action<> onContinue, std::string context,
                                                   OpenSource openedFrom);
    void Init(Engine::Ref<SlotMachine> machine, Engine::Action<> onContinue, std::string analyticsContext,
              OpenSource source);

    [[nodiscard]] const SlotsReward& Reward() const { return reward; }

private:
    void OnSpin();
    void OnSpinComplete();
    void OnCollect();
    void OnDestroyMediator() override;
    [[nodiscard]] UISlotMachine& Screen() const;

    Engine::Action<> OnContinue;
    OpenSource openedFrom = OpenSource::core_game;
    std::string context;
    Engine::Ref<SlotMachine> slotMachine;
    SlotsReward reward;
    bool spun = false;
    bool collected = false;
};

}  // namespace Vessa
