#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// The game's door to the publisher: its start-up, remote values and level notices. It stands in the first scene;
/// without it, every remote value is its default.
class HalcynController final : public Engine::Component {
public:
    static constexpr std::string_view keyWeekendEvent = "WeekendEvent";
    static constexpr int keyDefaultWeekendEvent = 0;
    static constexpr std::string_view keyINT_DelaySeconds = "INT_DelaySeconds";
    static constexpr std::string_view keyDefaultINT_DelaySeconds = "0:0";
    static constexpr std::string_view keyINT_IntervalSeconds = "INT_IntervalSeconds";
    static constexpr std::string_view keyDefaultINT_IntervalSeconds = "0:20";
    static constexpr std::string_view keyINT_StartLevel = "INT_StartLevel";
    static constexpr int keyDefaultINT_StartLevel = 0;
    static constexpr std::string_view keyINT_BallFallStartLevel = "INT_BallFallStartLevel";
    static constexpr int keyDefaultINT_BallFallStartLevel = 0;
    static constexpr std::string_view abMissions = "Missions";
    static constexpr int abDefaultMissions = 0;
    static constexpr std::string_view abDailyTrialsRetest = "DailyTrialsRetest";
    static constexpr int abDefaultDailyTrialsRetest = 0;

    static inline Engine::Event<> OnHalcynReady;
    static inline Engine::Event<> DebugConfigValueChanged;

    /// Null when the scene has none.
    static Engine::Ref<HalcynController> Instance() { return instance; }
    static bool IsInitialized() { return instance && instance->initialized; }
    static bool IsReady() { return instance && instance->ready; }

    // The debug menu's override, else the remote value, else the default. Nothing is cached.
    static int GetConfigValue(std::string_view key, int defaultValue);
    static float GetConfigValue(std::string_view key, float defaultValue);
    static bool GetConfigValue(std::string_view key, bool defaultValue);
    static std::string GetConfigValue(std::string_view key, std::string_view defaultValue);
    static std::string GetConfigValue(std::string_view key, const char* defaultValue) {
        return GetConfigValue(key, std::string_view(defaultValue));
    }

    // An override lasts until the settings store is cleared.
    static void DebugSetConfigValue(std::string_view key, int value);
    static void DebugSetConfigValue(std::string_view key, float value);
    static void DebugSetConfigValue(std::string_view key, bool value);
    static void DebugSetConfigValue(std::string_view key, std::string_view value);
    static void DebugSetConfigValue(std::string_view key, const char* value) {
        DebugSetConfigValue(key, std::string_view(value));
    }

    /// The number of the running road trip; 0 for none.
    /// No road trip runs while it is withdrawn.
    static int GetWeekendEvent();
    /// As if no road trip ran, until the game quits.
    static void DebugWithdrawWeekendEvent();
    static std::string Get_INT_DelaySeconds() {
        return GetConfigValue(keyINT_DelaySeconds, keyDefaultINT_DelaySeconds);
    }
    static std::string Get_INT_IntervalSeconds() {
        return GetConfigValue(keyINT_IntervalSeconds, keyDefaultINT_IntervalSeconds);
    }
    static int Get_INT_StartLevel() { return GetConfigValue(keyINT_StartLevel, keyDefaultINT_StartLevel); }
    static int Get_INT_BallFallStartLevel() {
        return GetConfigValue(keyINT_BallFallStartLevel, keyDefaultINT_BallFallStartLevel);
    }
    /// Missions are on above 1.
    static int GetMissions() { return GetConfigValue(abMissions, abDefaultMissions); }
    static int GetDailyTrialsRetest() { return GetConfigValue(abDailyTrialsRetest, abDefaultDailyTrialsRetest); }

    /// Starts the publisher's services; `onLoaded` runs when they are ready.
    void Init(Engine::Action<> onLoaded);

    /// The delay is in seconds of real time.
    void NotifyLevelStartedDelayed(float delay, int levelID, Engine::Action<> onFinished = {});
    static void NotifyLevelStarted(int levelID, Engine::Action<> onFinished = {});
    static void NotifyLevelCompleted(int levelID, Engine::Action<> onFinished = {});
    static void NotifyLevelFailed(int levelID, Engine::Action<> onFinished = {});
    static void OpenPrivacy(Engine::Action<> onComplete = {});
    static void RequestAttAuthorization();
    static std::string GetUserID();

private:
    void Awake() override;
    void OnPublisherReady();

    static inline Engine::Ref<HalcynController> instance;

    Engine::Action<> onLoaded;
    bool initialized = false;
    bool ready = false;
};

}  // namespace Vessa
