#pragma once

#include "foundation/scene/Singleton.h"
#include "foundation/session/GameSessionStatus.h"
#include "foundation/text/StringRingBuffer.h"

namespace Telvane {

/// What is kept from one run of the program to the next. Times are seconds.
struct SessionManagerData {
    double TotalPlayTime = 0.0;
    /// On the clock of the process that wrote it.
    float RealTimeOnPause = 0.0f;
    GameSessionStatus SessionStatusOnQuit = GameSessionStatus::Unknown;

    void Describe(Engine::Fields& fields) {
        fields("TotalPlayTime", TotalPlayTime)("RealTimeOnPause", RealTimeOnPause)("SessionStatusOnQuit",
                                                                                   SessionStatusOnQuit);
    }
};

/// Keeps track of what the player is doing, how long they have played, and the trips to the background.
class SessionManager final : public Singleton<SessionManager> {
public:
    /// A longer stay in the background, in seconds, begins a new session.
    static constexpr int timeInBackgroundForNewSession = 600;

    /// Also raised on quitting.
    static inline Engine::Event<GameSessionStatus> OnApplicationEnteredBackground;
    static inline Engine::Event<GameSessionStatus> OnApplicationResumed;

    /// For crash reports: the last ten statuses, as "LevelPlay<-Menu", and a line for each pause and change of focus.
    static inline Engine::Event<const std::string&> OnStatusTrailChanged;
    static inline Engine::Event<const std::string&> OnBreadcrumb;

    [[nodiscard]] bool ApplicationIsPaused() const { return isPaused; }
    [[nodiscard]] bool IsFirstSessionSinceAppStart() const { return isFirstSessionSinceAppStart; }

    /// Seconds since the game last came to the foreground.
    [[nodiscard]] float CurrentPlayTime() const;
    /// What `CurrentPlayTime` had reached at the last trip to the background.
    [[nodiscard]] float LastPlaySpan() const { return lastPlaySpan; }
    [[nodiscard]] float TotalPlayTime() const;
    /// Up to the last trip to the background.
    [[nodiscard]] float CurrentSessionPlayTime() const { return currentSessionPlayTime; }
    [[nodiscard]] float TimeSpentInBackground() const;
    [[nodiscard]] float TimeSinceQuit() const;

    [[nodiscard]] GameSessionStatus CurrentSessionStatus() const { return currentSessionStatus; }
    [[nodiscard]] GameSessionStatus PreviousSessionStatus() const { return previousSessionStatus; }
    [[nodiscard]] GameSessionStatus BackgroundSessionStatus() const { return persistentData.SessionStatusOnQuit; }

    void SetSessionStatus(GameSessionStatus value);
    /// Ends a status that took over for a while, such as an ad's. Does nothing unless that status is the current one.
    void ReturnToPreviousSessionStatusFrom(GameSessionStatus fromSessionStatus);

private:
    static constexpr int trailLength = 10;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void EnterBackground();
    void Resume();
    void Save() const;

    SessionManagerData persistentData;
    GameSessionStatus currentSessionStatus = GameSessionStatus::Loading;
    GameSessionStatus previousSessionStatus = GameSessionStatus::Unknown;
    StringRingBuffer sessionStatusTrail{trailLength};
    float realTimeOnResume = 0.0f;
    float lastPlaySpan = 0.0f;
    float currentSessionPlayTime = 0.0f;
    bool isPaused = false;
    bool isFirstSessionSinceAppStart = true;
};

}  // namespace Telvane

namespace ResourceHandler {

Engine::Ref<Telvane::SessionManager> LoadSessionManager();

}  // namespace ResourceHandler
