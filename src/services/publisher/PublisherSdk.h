#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Vessa {

/// The publisher's services, as far as the game calls them: start-up, remote values and analytics.
class PublisherSdk {
public:
    enum class LevelNotice { Started, Completed, Failed };
    enum class AbData { TestID, VariantID };

    virtual ~PublisherSdk() = default;

    /// Returns at once; `OnReady` follows, once.
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;
    /// Null for a key without a value.
    virtual Engine::Json GetRemoteValue(std::string_view key) const = 0;
    /// As a JSON text.
    virtual std::string GetAbData(AbData which) const = 0;
    virtual void SendCustomEvent(std::string_view name, const Engine::Json& parameters) = 0;
    virtual void NotifyLevel(LevelNotice notice, int levelID, Engine::Action<> onFinished) = 0;
    virtual void OpenPrivacySettings(Engine::Action<> onComplete) = 0;
    virtual void RequestTrackingAuthorization() = 0;
    virtual std::string GetUserID() = 0;

    Engine::Event<> OnReady;
};

}  // namespace Vessa
