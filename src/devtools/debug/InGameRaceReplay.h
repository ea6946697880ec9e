#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "services/backend/BackendRecords.h"

/// A button over the game that watches the last race played again, for whoever hands it the race and what watching
/// means. Only one is active at a time.
class InGameRaceReplay final : public Engine::Component {
public:
    static inline bool isActive = false;
    static inline InGameRaceReplay* instance = nullptr;
    static inline std::function<void(const Vessa::BackendRace&)> StartWatchRace;
    static inline std::optional<Vessa::BackendRace> race;

    static constexpr std::string_view buttonText = "Watch Last Played";

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGui() override;

    bool isRegistered = false;
};
