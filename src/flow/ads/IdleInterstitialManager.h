#pragma once

#include "engine/scene/Component.h"

namespace Telvane {
struct AdViewInfo;
}

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class SharedData;

/// Counts how long the player leaves a screen untouched. When the count runs out it would be an interstitial's turn;
/// as the game offers none, the count only stops.
class IdleInterstitialManager final : public Engine::Component {
public:
    enum class Source { unknown, IdleHome, IdlePause, IdleBalls };

    static constexpr float idleSeconds = 10.0f;

    /// Made on first use.
    static IdleInterstitialManager& Instance();
    static void SetSharedData(SharedData& shared);
    /// Beginners are never watched.
    static void SetActive(bool state, Source source);

    bool IsCounting() const { return isActive && timerRunning; }
    Source LastSource() const { return source; }

private:
    void Update() override;
    void Activate(bool state, Source newSource);
    void OnInterstitialResult(const Telvane::AdViewInfo& info);
    void StartCount();
    void StopCount();

    Engine::Ref<TelvaneX::GameTimer> timer;
    Engine::Ref<SharedData> shared;
    Source source = Source::unknown;
    bool isActive = false;
    bool timerRunning = false;
};

}  // namespace Vessa
