#pragma once

#include "engine/core/Routine.h"
#include "services/DataFile.h"
#include "services/publisher/PublisherSdk.h"

namespace Vessa {

/// The publisher's services without a network. Remote values are the asset "Settings/RemoteConfig" under the player's
/// remote-config.json, and each event is a line of analytics.jsonl. Nothing is tracked, so no consent is asked.
class LocalPublisher final : public PublisherSdk, public Engine::Owner {
public:
    static constexpr std::uintmax_t maxEventBytes = 2 << 20;

    LocalPublisher();

    void Initialize() override;
    bool IsReady() const override { return isReady; }
    Engine::Json GetRemoteValue(std::string_view key) const override { return remoteValues[key]; }
    std::string GetAbData(AbData /*which*/) const override { return "{}"; }
    void SendCustomEvent(std::string_view name, const Engine::Json& parameters) override;
    void NotifyLevel(LevelNotice notice, int levelID, Engine::Action<> onFinished) override;
    void OpenPrivacySettings(Engine::Action<> onComplete) override;
    void RequestTrackingAuthorization() override {}
    std::string GetUserID() override;

private:
    Engine::Routine BecomeReady();

    Engine::Json remoteValues;
    DataFile events{"analytics.jsonl"};
    bool isInitialized = false;
    bool isReady = false;
};

}  // namespace Vessa
