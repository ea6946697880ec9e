/*
 * Deals pairs of side modes and adapts to the answers: a picked mode gains weight, one passed over
 * or skipped loses it, and the heaviest modes come up first. Awake registers the manager and loads
 * its record; after that GetNewOptions deals a pair, OnSelectOption or OnSkipOptions answers it,
 * and OnPlayedOption marks the pick as played. The fixed arrays in the record are what the code
 * works on, while its three lists carry the same values to and from storage.
 */
#include "progress/economy/GameModesManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/storage/StoredRecord.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa {

namespace {

struct Registered {
    Engine::Ref<GameModesManager> manager;
};

Engine::Ref<GameModesManager>& RegisteredManager() {
    return Engine::PerRun<Registered>().manager;
}

bool IsMode(GameMode mode) {
    // Holds only while the enum's values run without gaps and allModes follows their order; Save
    // and Resort match modes to weights by that same order.
    return mode >= GameModesManager::allModes.front() && mode <= GameModesManager::allModes.back();
}

size_t Slot(GameMode mode) {
    // SuperBonus is 1 and gets slot 0, Football is 6 and gets slot 5. For none the result wraps to
    // a huge index, so IsMode has to be checked first.
    return static_cast<size_t>(mode) - 1;
}

/// A stored option that names no mode counts as none.
void KeepKnown(GameMode& mode) {
    if (mode != GameMode::none && !IsMode(mode)) mode = GameMode::none;
}

}  // namespace

// Looks for a registered manager, then for one in the scene, and only then creates one.
// Registering is left to Awake, so a manager found here may not have loaded its record yet.
Engine::Ref<GameModesManager> GameModesManager::instance() {
    Engine::Ref<GameModesManager>& registered = RegisteredManager();
    if (registered) return registered;
    if (const Engine::Ref<GameModesManager> found = Engine::Scene::FindComponent<GameModesManager>(true)) return found;
    return Engine::SceneObject::Create("GameModesManager").AddComponent<GameModesManager>();
}

// Unlike instance(), this creates nothing and may return an empty reference.
Engine::Ref<GameModesManager> GameModesManager::Registered() {
    return RegisteredManager();
}

void GameModesManager::Awake() {
    Engine::Ref<GameModesManager>& registered = RegisteredManager();
    // A second manager leaves before setting its own registered flag, so its OnDestroy doesn't
    // clear the registration of the first.
    if (registered && registered.Get() != this) {
        Engine::Log::Info("GameModesManager instance already exists! I'm destroyed!");
        Engine::Destroy(Object());
        return;
    }
    registered = *this;
    this->registered = true;
    Object().SetName("GameModesManager");
    Load();
    // Writes back what Load has repaired, so the stored record and the arrays agree from the
    // start.
    Save();
    Resort();
}

void GameModesManager::OnDestroy() {
    if (registered && RegisteredManager().Get() == this) RegisteredManager() = {};
}

void GameModesManager::Load() {
    data = {};
    // The defaults go in first because the loop below fills in only the modes that the stored
    // lists name.
    data.gameModesWeights.fill(weightDefault);
    data.gameModesViews.fill(0);
    UserPrefs::LoadRecord(storageKey, data);
    KeepKnown(data.lastOption1);
    KeepKnown(data.lastOption2);
    KeepKnown(data.lastSelectedOption);
    // The pair dealt is two modes, or none: half a pair would deal "none", whose PLAY starts nothing.
    const bool isPair = data.lastOption1 != data.lastOption2 && IsMode(data.lastOption1) && IsMode(data.lastOption2);
    if (!isPair && (data.lastOption1 != GameMode::none || data.lastOption2 != GameMode::none)) {
        Engine::Log::Warning(R"(The saved "{}" holds no whole pair of modes dealt; a new pair is dealt)", storageKey);
        data.lastOption1 = data.lastOption2 = data.lastSelectedOption = GameMode::none;
        data.lastSelectedOptionPlayed = false;
    }
    data.totalViews = std::max(data.totalViews, 0);
    // Only the indices that all three lists hold are read; a mode they don't name keeps its defaults.
    const size_t count = std::min({data.modes.size(), data.weights.size(), data.views.size()});
    for (size_t index = 0; index < count; ++index) {
        const GameMode mode = data.modes[index];
        if (!IsMode(mode)) continue;
        data.gameModesWeights[Slot(mode)] = std::clamp(data.weights[index], weightMin, weightMax);
        data.gameModesViews[Slot(mode)] = std::max(data.views[index], 0);
    }
    // Overrides whatever was stored. SuperBonus is dealt by the number of views, and ModifyWeight
    // leaves it alone, so this weight stays put.
    data.gameModesWeights[Slot(GameMode::SuperBonus)] = -1;
}

void GameModesManager::Save() {
    data.modes.assign(allModes.begin(), allModes.end());
    data.weights.assign(data.gameModesWeights.begin(), data.gameModesWeights.end());
    data.views.assign(data.gameModesViews.begin(), data.gameModesViews.end());
    UserPrefs::SaveRecord(storageKey, data);
}

void GameModesManager::Resort() {
    sortedModesList.assign(allModes.begin(), allModes.end());
    sortedWeights.assign(data.gameModesWeights.begin(), data.gameModesWeights.end());
    // A bubble sort, so that equal weights keep the stored order.
    const size_t count = sortedWeights.size();
    for (size_t pass = 0; pass < count; ++pass) {
        for (size_t index = 0; index + 1 < count; ++index) {
            if (sortedWeights[index] < sortedWeights[index + 1]) {
                std::swap(sortedWeights[index], sortedWeights[index + 1]);
                // Both lists swap together, so that one index keeps naming a mode and its weight.
                // The order ends up heaviest first.
                std::swap(sortedModesList[index], sortedModesList[index + 1]);
            }
        }
    }
}

GameModesManager::Options GameModesManager::GetNewOptions(bool canShowSuperBonus) {
    // Picks and skips change weights without sorting, so the order has to be renewed before it is
    // used.
    Resort();
    Options options;
    if (NextIsHardcodedOptions()) {
        // totalViews is the index here, so NextIsHardcodedOptions must hold only while it lies
        // within the table. These pairs keep their written order and are not swapped.
        options = firstOptions[static_cast<size_t>(data.totalViews)];
    } else {
        const GameMode heaviest = sortedModesList[0];
        const GameMode second = sortedModesList[1];
        // Of the two heaviest modes, the one that was lastOption1 gives way to the other.
        // lastOption2 isn't compared, so a heavy mode dealt there last time can come up again.
        if (data.lastOption1 == heaviest) {
            options.first = second;
        } else if (data.lastOption1 == second) {
            options.first = heaviest;
        } else {
            options.first = Engine::Random::Range(0, 2) == 0 ? heaviest : second;
        }
        constexpr int superBonusFrom = 10;
        constexpr int superBonusEvery = 5;
        // Applies at 10, 15, 20 views and so on. If SuperBonus can't be shown at 15, the turn
        // isn't made up for and the next chance is at 20.
        if (canShowSuperBonus && data.totalViews >= superBonusFrom && data.totalViews % superBonusEvery == 0) {
            options.second = GameMode::SuperBonus;
        } else {
            optionsPool.clear();
            for (const GameMode mode : sortedModesList) {
                // Of the five modes besides SuperBonus at most three are barred here, so at least
                // two remain to draw from, as long as allModes lists the whole enum.
                if (mode != options.first && mode != data.lastOption1 && mode != data.lastOption2 &&
                    mode != GameMode::SuperBonus)
                    optionsPool.push_back(mode);
            }
            options.second =
                optionsPool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(optionsPool.size())))];
        }
        // Swapping half the time keeps the side of a card from giving away which mode was chosen
        // by weight.
        if (Engine::Random::Value() > 0.5f) std::swap(options.first, options.second);
    }
    ++data.gameModesViews[Slot(options.first)];
    ++data.gameModesViews[Slot(options.second)];
    data.lastOption1 = options.first;
    data.lastOption2 = options.second;
    // A new pair has nothing picked from it yet. Kept from the pair before, a pick that was played would deal this
    // pair away again at the next opening whenever its mode is dealt once more.
    data.lastSelectedOption = GameMode::none;
    data.lastSelectedOptionPlayed = false;
    // Raised only now, because the choice above used the count of pairs dealt before this one.
    ++data.totalViews;
    Save();
    // A pair once dealt stays on the table however soon the game is killed: a kill deals no new one.
    UserPrefs::SaveAtEndOfFrame();
    return options;
}

void GameModesManager::ModifyWeight(GameMode mode, int amount) {
    // Ignoring none lets OnSkipOptions run even when no pair has been dealt.
    if (!IsMode(mode) || mode == GameMode::SuperBonus) return;
    int& weight = data.gameModesWeights[Slot(mode)];
    weight = std::clamp(weight + amount, weightMin, weightMax);
}

void GameModesManager::OnSelectOption(GameMode option) {
    // Accepts only a mode of the pair now on the table, so a late or repeated call for an earlier
    // pair changes nothing unless that mode was dealt again.
    if (option == GameMode::none || (option != data.lastOption1 && option != data.lastOption2)) return;
    if (option != GameMode::SuperBonus) {
        const GameMode other = option == data.lastOption1 ? data.lastOption2 : data.lastOption1;
        ModifyWeight(option, 1);
        // The mode passed over loses more than the pick gains, so one choice moves them up to 3
        // apart. Picking SuperBonus says nothing about the other mode and leaves its weight alone.
        ModifyWeight(other, -2);
    }
    data.lastSelectedOption = option;
    data.lastSelectedOptionPlayed = false;
    Save();
}

void GameModesManager::OnSkipOptions() {
    // Skipping costs each mode 1, less than the 2 for losing to the other card.
    ModifyWeight(data.lastOption1, -1);
    ModifyWeight(data.lastOption2, -1);
    data.lastSelectedOption = GameMode::none;
    data.lastSelectedOptionPlayed = false;
    Save();
}

void GameModesManager::OnPlayedOption(GameMode option) {
    // Counts only for the mode last picked, and only sets the flag; the next Save stores it.
    if (option != GameMode::none && option == data.lastSelectedOption) data.lastSelectedOptionPlayed = true;
}

int GameModesManager::GetWeight(GameMode mode) const {
    // SuperBonus has a weight of -1 too, so that result alone doesn't prove that the mode is
    // unknown.
    return IsMode(mode) ? data.gameModesWeights[Slot(mode)] : -1;
}

int GameModesManager::GetViews(GameMode mode) const {
    return IsMode(mode) ? data.gameModesViews[Slot(mode)] : -1;
}

}  // namespace Vessa
