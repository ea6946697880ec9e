#pragma once

// The looks of the seasons' items and packs. Most themes share one pattern: an item shows one of its single looks,
// or one of its double groups while the doubler runs, and a pack shows one group of five pieces that fly one after
// another into the season's bar.

#include <array>
#include <vector>

#include "gameplay/pickups/season/SeasonCollectItem.h"

namespace Vessa {

/// An item of the common pattern.
class SeasonThemeItem : public SeasonCollectItem {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows one of the single looks, drawn at random.
    void SetCurrentSingleItem();
    void SetDouble() override;

    std::vector<Engine::Ref<Engine::SceneObject>> singleItems;
    /// Groups; a theme shows one whole, or two neighbouring pieces of one.
    std::vector<Engine::Ref<Engine::SceneObject>> multipleItems;

protected:
    /// Whether a double group shows as made, or only two neighbouring pieces of it.
    virtual bool ShowsWholeGroup() const { return true; }

private:
    void OnEnable() override { SetCurrentSingleItem(); }
};

/// A pack of the common pattern: five pieces, from one of its option groups.
class SeasonThemePack : public SeasonCollectPack {
public:
    static constexpr int pieces = 5;
    static constexpr float pieceStep = 0.12f;  // s between the pieces' starts
    static constexpr float lastPieceLands = 1.28f;
    static constexpr float cameraOffAfter = 2.68f;

    void Describe(Engine::Fields& fields) override;

    /// Takes the pieces of one option group, drawn at random, under the pack's spinning root.
    void SetCurrentCollectItems();
    void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected) override;

    std::vector<Engine::Ref<Engine::SceneObject>> collectItems;
    std::vector<Engine::Ref<Engine::SceneObject>> collectItemsOptions;

protected:
    /// Each piece ends at its own start scale times the share, instead of the pack's.
    virtual bool ScalesEachPiece() const { return false; }

private:
    void OnEnable() override { SetCurrentCollectItems(); }
    void SetTransitionCollectItem(int piece, float value);
    void OnTransitionFinishCollectItem(int piece);
    void OnCollectFinished();

    std::array<SeasonFlight, pieces> flights;
};

/// Snowflakes and ice crystals.
class SeasonCollectItemArctic final : public SeasonThemeItem {};
class SeasonCollectPackArctic final : public SeasonThemePack {};

}  // namespace Vessa
