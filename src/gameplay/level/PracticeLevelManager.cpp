/*
 * Chooses the sections of each practice level and requests them as parts of one composite. The
 * choice depends on the level's id alone: a fixed table serves the first levels, and a draw seeded
 * with the id serves the others. The base window drives the loading and calls the overrides here.
 */
#include "gameplay/level/PracticeLevelManager.h"

#include <array>
#include <numeric>

#include "engine/core/Random.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/gates/FinishGate.h"

namespace Vessa {
namespace {

// Row 0 belongs to level 1. If sectionsPerLevel grows, each row needs more numbers, since missing
// ones would become 0, which is not a section.
constexpr std::array<std::array<int, PracticeLevelManager::sectionsPerLevel>, 4> firstLevels{{
    {1, 2, 3},
    {4, 5, 6},
    {8, 4, 12},
    {10, 7, 13},
}};
constexpr int secondVersionSection = 6;

}  // namespace

std::vector<int> PracticeLevelManager::GetLevelSections(int levelID) {
    if (levelID >= 1 && levelID <= std::ssize(firstLevels)) {
        const auto& fixed = firstLevels[static_cast<std::size_t>(levelID - 1)];
        return {fixed.begin(), fixed.end()};
    }
    // The game's random sequence is borrowed and given back as it was.
    const Engine::Random::ScopedSeed seed(levelID);
    // Changing sectionCount or the order of the draws gives different sections to the levels
    // outside the table.
    std::vector<int> left(sectionCount);
    std::iota(left.begin(), left.end(), 1);
    std::vector<int> drawn;
    for (int draw = 0; draw < sectionsPerLevel; ++draw) {
        const auto chosen = left.begin() + Engine::Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(*chosen);
        // Erasing the drawn number keeps a level from repeating a section, so sectionsPerLevel
        // must not exceed sectionCount.
        left.erase(chosen);
    }
    return drawn;
}

int PracticeLevelManager::GetLevelSectionVersion(int sectionNumber) {
    return sectionNumber == secondVersionSection ? 2 : 1;
}

LevelWindow::Reach PracticeLevelManager::WindowReach() const {
    return {1, UsualReachAhead()};
}

LoadedLevel PracticeLevelManager::MakeEntry(int levelID) const {
    // A practice level is played as itself: its actual id is its own.
    return {levelID, levelID};
}

void PracticeLevelManager::RequestTemplates(LoadedLevel& entry) {
    CompositeLevel& composite = CompositeLevel::Create(fmt::format("Composite Practice Level {}", entry.actualLevelID));
    composite.initSectionsSpawnpoints = true;
    // The composite must be in the entry before Assemble runs, which then adds the sections in the
    // order requested here, whichever arrives first.
    entry.level = &composite;
    for (const int section : GetLevelSections(entry.actualLevelID)) {
        ResourceHandler::LoadLevelAsync(section, GetLevelSectionVersion(section), sectionPrefix,
                                        entry.AddAsyncLoadedLevel(), "PracticeLevelManager.LoadLevelAsync:practice");
    }
}

LevelSetup PracticeLevelManager::SetupFor(int /*levelID*/) const {
    return LevelSetup::Setup_1;
}

// The last entry of the window has no neighbour ahead, so its gate goes without rails until a
// later load adds one.
void PracticeLevelManager::DressGates(int index) {
    // Rails on every gate that leads on into another practice level.
    if (const LoadedLevel* entry = EntryAt(index); entry && entry->finishGate)
        entry->finishGate->SetPipesActive(EntryAt(index + 1) != nullptr);
}

}  // namespace Vessa

Engine::Ref<Vessa::PracticeLevelManager> ResourceHandler::LoadPracticeLevelManager() {
    return CreateComponent<Vessa::PracticeLevelManager>("PracticeLevelManager");
}
