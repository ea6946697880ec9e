#include "flow/run/RunPickups.h"

#include "engine/core/Random.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGame.h"
#include "foundation/device/HapticFeedback.h"
#include "gameplay/level/Level.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"

namespace Vessa {
namespace {
constexpr float doubleCoinsAtEntry = 0.5f;  // s after the entry
}  // namespace

void RunPickups::Prepare() {
    isDoubleCoins = false;
    if (run.Wallet().GetCloverLeaves() < fullClover) return;
    // A full clover doubles what the coins are worth, not only their look.
    isDoubleCoins = true;
    Engine::DelayedCall(run, doubleCoinsAtEntry, [this] { MakeLevelDoubleCoins(); });
}

void RunPickups::MakeLevelDoubleCoins() {
    if (run.currentLevel) run.currentLevel->DoubleTheCoins();
}

void RunPickups::Gameplay_OnCollectableReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    RunBall* const ball = run.Ball();
    const CollectableTypes type = run.currentLevel->CollectCollectable(&collider, ball ? ball->GameCamera() : nullptr,
                                                                       ball ? ball->View() : nullptr);
    if (shared.soundController) shared.soundController->OnCollectable(type);
    switch (type) {
        case CollectableTypes::worldToken:
            record.runCollectedPhysicalWorldTokens += 1;
            HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
            break;
        case CollectableTypes::coin:
            record.runCollectedPhysicalCoins += CoinWorth();
            record.physicalCoinsCollectedOnLevel += CoinWorth();
            run.hud.SetLevelCoins(record.runCollectedPhysicalCoins * coinValue, true);
            run.hud.Notify(fmt::format("+{}", coinValue * CoinWorth()));
            HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
            GameEvents::Fire_OnCoinReached(GameType::Normal);
            break;
        default: break;
    }
    // TODO(feature): the ids of what was taken, for resuming a run left for a side mode
}

void RunPickups::Gameplay_OnStarReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    run.currentLevel->CollectStar(&collider);
    if (run.Shared().soundController) run.Shared().soundController->OnKey();
    const auto message = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(starMessages.size())));
    run.hud.Notify(starMessages[message]);
    run.Record().runCollectedStars += 1;
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
}

void RunPickups::Gameplay_OnKeyReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    run.currentLevel->CollectKey(&collider);
    if (run.Shared().soundController) run.Shared().soundController->OnKey();
    run.hud.Notify("KEY FOUND!");
    run.Record().runCollectedKeys += 1;
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    GameEvents::Fire_OnKeyReached(GameType::Normal);
}

}  // namespace Vessa
