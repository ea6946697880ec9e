#pragma once

#include "engine/scene/Component.h"

namespace Telvane {

/// Checks every ten seconds whether the device has a network route and whether the internet answers.
/// The first question creates the checker, so its answer is no.
class InternetConnection final : public Engine::Component {
public:
    static bool IsInternetReachable() { return Instance().internetReachable; }
    static bool IsOnline() { return Instance().online; }

    /// For those who have found out by themselves: these end the running check with that result.
    static void InternetAvailable() { Instance().EndCheck(true); }
    static void InternetIsNotAvailable() { Instance().EndCheck(false); }

private:
    static InternetConnection& Instance();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    Engine::Routine Check();
    void EndCheck(bool isOnline);

    Engine::RoutineHandle check;
    double nextCheckTime = 0.0;
    bool internetReachable = false;
    bool online = false;
};

}  // namespace Telvane
