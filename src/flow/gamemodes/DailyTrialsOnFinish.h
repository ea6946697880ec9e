#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Vessa {

class ScreenDailyTrialsFinish;
class SharedData;

/// The daily trials' bar over a finish that pays tokens: loaded with the result, filled and kept hidden, then shown
/// as the run's tokens fly into it and are counted in. A bar that has not loaded by the flight is done without, and
/// shows no more; the tokens are paid all the same.
class DailyTrialsOnFinish {
public:
    static constexpr float countSeconds = 1.3f;
    static constexpr float countDelay = 1.3f;
    static constexpr float flySeconds = 1.0f;
    static constexpr float flyLife = 0.5f;

    /// `owner` holds the call that fills the bar once it has loaded; the bar starts from `tokensBefore`, what the
    /// player held before the run's tokens were paid.
    void Load(SharedData& shared, const Engine::Owner& owner, int tokensBefore);
    /// True when the bar was there to take them.
    bool FlyTokens(SharedData& shared, Engine::Ref<Engine::RectTransform> source, int amount);
    void Close(SharedData& shared);

    /// Between `Load` and `Close`.
    [[nodiscard]] bool IsLoading() const { return loading; }

private:
    void OnShown(SharedData& shared);

    Engine::Ref<ScreenDailyTrialsFinish> screen;
    int tokensBefore = 0;
    bool done = false;
    bool loading = false;
};

}  // namespace Vessa
