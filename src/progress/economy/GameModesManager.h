#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "progress/economy/GameMode.h"

namespace Vessa {

/// Chooses the two game modes that the pick-a-game cards offer. Each mode has a weight: the one the player picks
/// rises, the one he passes over falls. The first nine pairs are always the same; later ones follow the weights with
/// a share of chance. One lives for the whole run of the app.
class GameModesManager final : public Engine::Component {
public:
    using Options = std::pair<GameMode, GameMode>;

    static constexpr std::string_view storageKey = "GAMEMODES_DATA";
    static constexpr int weightDefault = 2;
    static constexpr int weightMax = 5;
    static constexpr int weightMin = 0;
    /// Every mode above none, in the order the stored lists keep them.
    static constexpr std::array allModes{GameMode::SuperBonus,   GameMode::Challenge, GameMode::Race,
                                         GameMode::BananaFrenzy, GameMode::PortalRun, GameMode::Football};
    /// The first pairs a player ever sees, in turn, neither swapped nor filtered.
    static constexpr std::array<Options, 9> firstOptions{{
        {GameMode::Race, GameMode::Challenge},
        {GameMode::Challenge, GameMode::SuperBonus},
        {GameMode::Race, GameMode::BananaFrenzy},
        {GameMode::BananaFrenzy, GameMode::PortalRun},
        {GameMode::PortalRun, GameMode::Football},
        {GameMode::Football, GameMode::SuperBonus},
        {GameMode::BananaFrenzy, GameMode::Race},
        {GameMode::Challenge, GameMode::PortalRun},
        {GameMode::Football, GameMode::Challenge},
    }};

    /// The stored record. The weights and views reach the store only through the three parallel lists.
    struct StorableData {
        void Describe(Engine::Fields& fields) {
            // A mode is 1 .. 6, or 0 for none.
            const Engine::Range modeRange{0, static_cast<double>(static_cast<int>(allModes.back()))};
            fields("lastOption1", lastOption1, modeRange)("lastOption2", lastOption2, modeRange);
            fields("lastSelectedOption", lastSelectedOption, modeRange);
            fields("lastSelectedOptionPlayed", lastSelectedOptionPlayed)("totalViews", totalViews, Engine::fromZero);
            // The lists are put right where they are read: a weight is held within its bounds, a count above 0.
            fields("modes", modes)("weights", weights)("views", views);
        }

        std::array<int, allModes.size()> gameModesWeights{};  // by mode - 1
        std::array<int, allModes.size()> gameModesViews{};
        GameMode lastOption1 = GameMode::none;
        GameMode lastOption2 = GameMode::none;
        GameMode lastSelectedOption = GameMode::none;
        bool lastSelectedOptionPlayed = false;
        int totalViews = 0;  // pairs dealt ever
        std::vector<GameMode> modes;
        std::vector<int> weights;
        std::vector<int> views;
    };

    /// The one registered; else one found in the scene; else a new one on an object of its own.
    static Engine::Ref<GameModesManager> instance();
    /// The registered one, never making one; empty before the game has.
    static Engine::Ref<GameModesManager> Registered();

    bool NextIsHardcodedOptions() const { return data.totalViews < static_cast<int>(firstOptions.size()); }
    /// Deals a new pair and stores it, onto the disk at the end of the frame. The super bonus may be forced as the
    /// second card only when `canShowSuperBonus`.
    Options GetNewOptions(bool canShowSuperBonus);
    /// (none, none) before the first deal.
    Options GetLastOptions() const { return {data.lastOption1, data.lastOption2}; }
    void OnSelectOption(GameMode option);
    void OnSkipOptions();
    /// A run of `option` has finished. Not saved until the record's next save.
    void OnPlayedOption(GameMode option);
    GameMode GetLastSelectedOption() const { return data.lastSelectedOption; }
    bool IsLastSelectedOptionPlayed() const {
        return data.lastSelectedOption != GameMode::none && data.lastSelectedOptionPlayed;
    }

    int GetWeight(GameMode mode) const;
    int GetViews(GameMode mode) const;
    int GetTotalViews() const { return data.totalViews; }
    /// Heaviest first, equal weights in the stored order; the super bonus always last.
    const std::vector<GameMode>& sortedModes() const { return sortedModesList; }

    void Save();

private:
    void Awake() override;
    void OnDestroy() override;
    void Load();
    void Resort();
    void ModifyWeight(GameMode mode, int amount);

    StorableData data;
    std::vector<GameMode> sortedModesList;
    std::vector<int> sortedWeights;
    std::vector<GameMode> optionsPool;
    bool registered = false;
};

}  // namespace Vessa
