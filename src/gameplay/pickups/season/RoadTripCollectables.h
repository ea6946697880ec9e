#pragma once

#include <array>
#include <vector>

#include "gameplay/pickups/season/SeasonCollectItem.h"

namespace Vessa {

class UIRoadTripIngameProgress;

/// The road trip's item: a season item that reports to the road trip's bar. Its first three children are its single
/// look and the two of its pair.
class RoadTripCollectItem final : public SeasonCollectItem {
public:
    void Describe(Engine::Fields& fields) override;

    void SetDouble() override;
    void ShowProgress() override;
    void HideProgress() override;
    void SetProgress(int amountFrom, int amountTo, float duration, float delay) override;
    [[nodiscard]] std::optional<Vector3> GetAnimationTarget() const override;

    Engine::Ref<Engine::Transform> itemSingle;
    Engine::Ref<Engine::Transform> itemChildDouble1;
    Engine::Ref<Engine::Transform> itemChildDouble2;
    Engine::Ref<UIRoadTripIngameProgress> roadTripIngameProgress;
    bool initialized = false;

private:
    void OnEnable() override { Initialize(); }
    void Initialize();
};

/// The road trip's pack of four, whose pieces fly one after another into the road trip's bar.
class RoadTripCollectPack final : public SeasonCollectPack {
public:
    static constexpr int pieces = 4;
    static constexpr float pieceStep = 0.12f;
    static constexpr float cameraOffAfter = 2.56f;

    void Describe(Engine::Fields& fields) override;

    void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected) override;
    void ShowProgress() override;
    void HideProgress() override;
    void SetProgress(int amountFrom, int amountTo, float duration, float delay) override;
    [[nodiscard]] std::optional<Vector3> GetAnimationTarget() const override;

    std::vector<Engine::Ref<Engine::Transform>> items;
    Engine::Ref<UIRoadTripIngameProgress> roadTripIngameProgress;
    bool initialized = false;

private:
    void OnEnable() override { Initialize(); }
    void Initialize();

    std::array<SeasonFlight, pieces> flights;
};

}  // namespace Vessa

namespace ResourceHandler {
/// The item and pack of a road trip by its number; nothing, with a warning, for a trip that has none.
Engine::Ref<Vessa::RoadTripCollectItem> LoadRoadTripCollectItem(int roadTrip);
Engine::Ref<Vessa::RoadTripCollectPack> LoadRoadTripCollectPack(int roadTrip);
}  // namespace ResourceHandler
