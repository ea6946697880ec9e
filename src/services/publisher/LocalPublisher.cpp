/*
 * Serves the publisher's interface from local files: remote values are merged once on
 * construction, level notices become analytics lines, and readiness comes one frame after
 * Initialize. Callbacks for notices and privacy settings run before the call returns.
 */
#include "services/publisher/LocalPublisher.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "services/ServiceSettings.h"

namespace Vessa {

using Engine::Json;

LocalPublisher::LocalPublisher() : remoteValues(Engine::Assets::LoadJson("Settings/RemoteConfig")) {
    // The player's file comes second so that its values win: asset 0 and file 2 give 2, and keys
    // found only in the file are added.
    for (const auto& [key, value] : DataFile("remote-config.json").ReadObject().Members()) remoteValues.Set(key, value);
}

void LocalPublisher::Initialize() {
    // A second call finds the flag set and starts no routine, so OnReady is raised once.
    if (!std::exchange(isInitialized, true)) Engine::StartRoutine(*this, BecomeReady());
}

Engine::Routine LocalPublisher::BecomeReady() {
    // The wait lets Initialize return before any listener of OnReady runs.
    co_await Engine::NextFrame();
    isReady = true;
    OnReady();
}

void LocalPublisher::SendCustomEvent(std::string_view name, const Json& parameters) {
    const Json line =
        Json::Object({{"time", Engine::Clock::UtcNow().ToIsoString()}, {"event", name}, {"params", parameters}});
    events.AppendLine(line.Dump(), maxEventBytes);
}

void LocalPublisher::NotifyLevel(LevelNotice notice, int levelID, Engine::Action<> onFinished) {
    SendCustomEvent(
        "publisher_level",
        Json::Object({{"status", Engine::EnumName(notice)}, {"level_type", "Regular"}, {"level", levelID}}));
    onFinished();
}

void LocalPublisher::OpenPrivacySettings(Engine::Action<> onComplete) {
    ServiceSettings::OpenAddress(ServiceSettings::Get().privacyPolicyAddress);
    onComplete();
}

std::string LocalPublisher::GetUserID() {
    DataFile file("publisher.json");
    if (const Json stored = file.ReadObject()["userID"]; stored.IsString()) return stored.AsString();

    // A generator of its own, so that asking does not change how the next level is put together.
    Engine::RandomGenerator random(Engine::Clock::UtcNow().ticks);
    // Padded with zeros to eight digits: 255 becomes 000000FF.
    std::string id = fmt::format("{:08X}", random.Next());
    id += fmt::format("-{:08X}", random.Next());
    file.Write(Json::Object({{"userID", id}}));
    return id;
}

}  // namespace Vessa
