#pragma once

// The looks of the seasons' items and packs. Most themes share one pattern: an item shows one of its single looks,
// or one of its double groups while the doubler runs, and a pack shows one group of five pieces that fly one after
// another into the season's bar.

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"

namespace Engine {
class Material;
}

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
    /// Dresses the single look just shown.
    virtual void OnSingleShown(int /*index*/) {}

private:
    void OnEnable() override { SetCurrentSingleItem(); }
};

/// A pack whose five pieces fly one after another into the season's bar. Where each piece stood when its flight
/// began is kept in fields of its own, named after the theme's pieces.
class SeasonPiecesPack : public SeasonCollectPack {
public:
    static constexpr int pieces = 5;
    static constexpr float pieceStep = 0.12f;  // s between the pieces' starts
    static constexpr float lastPieceLands = 1.28f;
    static constexpr float cameraOffAfter = 2.68f;

    void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected) override;

    /// The pieces that fly, first five first.
    std::vector<Engine::Ref<Engine::SceneObject>> collectItems;

protected:
    std::span<SeasonFlight> StartPoses() { return flights; }
    /// Each piece ends at its own start scale times the share, instead of the pack's.
    virtual bool ScalesEachPiece() const { return false; }

private:
    void SetTransitionCollectItem(int piece, float value);
    void OnTransitionFinishCollectItem(int piece);

    std::array<SeasonFlight, pieces> flights;
};

/// A pack of the common pattern: its five pieces come from one of its option groups.
class SeasonThemePack : public SeasonPiecesPack {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the pieces of one option group, drawn at random, under the pack's spinning root.
    void SetCurrentCollectItems();

    std::vector<Engine::Ref<Engine::SceneObject>> collectItemsOptions;

private:
    void OnEnable() override { SetCurrentCollectItems(); }
};

/// Sweets in wrappers: each single look has its own wrappers to draw from, and a pair shows two neighbours of a group.
class SeasonCollectItemHalloweenCandies final : public SeasonThemeItem {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Asset<Engine::Material>> singleItemsMaterials0;
    std::vector<Engine::Asset<Engine::Material>> singleItemsMaterials1;
    std::vector<Engine::Asset<Engine::Material>> singleItemsMaterials2;
    std::vector<Engine::Asset<Engine::Material>> singleItemsMaterials3;

private:
    bool ShowsWholeGroup() const override { return false; }
    void OnSingleShown(int index) override;
};
class SeasonCollectPackHalloweenCandies final : public SeasonThemePack {};

/// Pencils, rulers and erasers; a pair shows two neighbours of a group.
class SeasonCollectItemSchoolSupplies final : public SeasonThemeItem {
    bool ShowsWholeGroup() const override { return false; }
};
class SeasonCollectPackSchoolSupplies final : public SeasonThemePack {};

/// Snowflakes and ice crystals.
class SeasonCollectItemArctic final : public SeasonThemeItem {};
class SeasonCollectPackArctic final : public SeasonThemePack {};

/// Planets, moons and satellites; each piece of the pack shrinks from its own size.
class SeasonCollectItemSatellite final : public SeasonThemeItem {};
class SeasonCollectPackSatellite final : public SeasonThemePack {
    bool ScalesEachPiece() const override { return true; }
};

/// Bees and blossoms.
class SeasonCollectItemSpringBuzz final : public SeasonThemeItem {};
class SeasonCollectPackSpringBuzz final : public SeasonThemePack {};

/// Pies, corn and acorns.
class SeasonCollectItemThanksgiving final : public SeasonThemeItem {};
class SeasonCollectPackThanksgiving final : public SeasonThemePack {};

/// Shells, starfish and fish.
class SeasonCollectItemUnderwater final : public SeasonThemeItem {};
class SeasonCollectPackUnderwater final : public SeasonThemePack {};

/// Presents, baubles and candy canes.
class SeasonCollectItemXmas final : public SeasonThemeItem {};
class SeasonCollectPackXmas final : public SeasonThemePack {};

}  // namespace Vessa
