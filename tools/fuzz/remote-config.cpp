// remote-config.json, the remote values written by hand over those of the game.

#include "FuzzSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "services/publisher/LocalPublisher.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    ClearData();
    WriteDataFile("remote-config.json", input);
    const Vessa::LocalPublisher publisher;
    const Engine::Json defaults = Engine::Assets::LoadJson("Settings/RemoteConfig");
    const std::optional<Engine::Json> file = Engine::Json::TryParse(input);
    const Engine::Json overrides = file && file->IsObject() ? *file : Engine::Json::Object();
    // Each value is the file's where it has one, and the game's own otherwise.
    for (const auto& [key, value] : overrides.Members()) {
        Require(publisher.GetRemoteValue(key) == value, "a value of the file stands", key);
    }
    for (const auto& [key, value] : defaults.Members()) {
        if (!overrides.Has(key)) Require(publisher.GetRemoteValue(key) == value, "a default stands", key);
    }
    TakeMessages();
}
