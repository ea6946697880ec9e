/*
 * Decides which sections a composite level is built from, either by its row in the played table or
 * by a seeded draw from the campaign's pool. The table path can also drop a middle section or
 * borrow some from neighbouring levels. Random choices are seeded with the level's ID, so they
 * repeat from one call to the next. Names that don't parse and types that the pool lacks are
 * logged and left out, so a list can come back shorter than planned.
 */
#include "gameplay/level/LevelSectionsProgression.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/resources/LevelNames.h"
#include "gameplay/level/LevelSectionsPoolDetails.h"
#include "progress/economy/EconomySettings.h"
#include "services/publisher/HalcynController.h"

namespace LevelSectionsProgression {
namespace {

constexpr int seedLimit = 1'000'000;
// An odd seed takes one off, so a seeded level asks for three middles or two.
constexpr int mostSeededMiddles = 3;

// The retest value can change which table is in force, and the level's own row and its neighbours'
// are both read through here, so they come from the same choice.
const Table& PlayedTable() {
    const int retest = Vessa::HalcynController::GetDailyTrialsRetest();
    return retest == 3 || retest == 5 ? hardCodedProgression_v11 : hardCodedProgression_v01;
}

/// The middle sections of `count` neighbours: the levels that follow while there are any, then those before.
Sections NeighbouringMiddles(int levelID, int count) {
    Sections middles;
    for (const int direction : {1, -1}) {
        // Bonus levels are stepped over, except the one right beside the level, which ends the walk.
        for (int neighbour = levelID + direction; count > 0 && PlayedTable().contains(neighbour); --count) {
            for (LevelMetadata& section : GetHardCodedLevelSections(neighbour)) {
                if (section.sectionType == LevelSectionType::Mid) middles.push_back(std::move(section));
            }
            neighbour += Vessa::EconomySettings::IsBonusLevel(neighbour + direction) ? 2 * direction : direction;
        }
    }
    return middles;
}

}  // namespace

Sections GetHardCodedLevelSections(int levelID) {
    const Table& table = PlayedTable();
    const auto row = table.find(levelID);
    if (row == table.end()) return {};

    Sections sections;
    for (const std::string& name : row->second) {
        LevelMetadata section;
        if (ResourceHandler::TryParseLevelSectionSceneName(name, {}, poolName, section)) sections.push_back(section);
    }
    // The names that did parse are still returned, so the caller gets a shorter level and not an
    // empty one.
    if (sections.size() < row->second.size()) {
        Engine::Log::Error("OldNewLevelsMatching: Errors found in level sections metadata for levelID: {}", levelID);
    }
    return sections;
}

Sections GetLevelSections(int levelID, int extraSections) {
    Sections sections = GetHardCodedLevelSections(levelID);
    // Halving rounds down: of 5 sections the one at index 2 goes, and of 4 also the one at index
    // 2.
    if (extraSections == -1 && !sections.empty()) sections.erase(sections.begin() + std::ssize(sections) / 2);

    Sections candidates = NeighbouringMiddles(levelID, extraSections);
    // Seeding with the level's ID makes the draws below repeatable for as long as this object is
    // in scope.
    const Engine::Random::ScopedSeed seeded(levelID);
    // The first goes into the middle; the others by turns three quarters and one quarter of the way along.
    std::ptrdiff_t place = Math::RoundToInt(0.5 * static_cast<double>(sections.size()));
    // With 4 sections, the first extra goes in at 2. The list then has 5, so the second goes in at
    // 5 * 3 / 4 = 3; with 6, the third goes in at 6 * 1 / 4 = 1. The loop ends early when the
    // neighbours have no more middles to give.
    for (int added = 0; added < extraSections && !candidates.empty(); ++added) {
        const auto chosen = candidates.begin() + Engine::Random::Range(0, static_cast<int>(candidates.size()));
        sections.insert(sections.begin() + place, *chosen);
        // Erased only after the copy has been inserted, as `chosen` is invalid from here on. It
        // also keeps one candidate from being used twice.
        candidates.erase(chosen);
        place = std::ssize(sections) * (added % 2 == 0 ? 3 : 1) / 4;
    }
    return sections;
}

Sections GetLevelSections(int levelID) {
    const auto pool = ResourceHandler::GetLevelSectionsPoolDetails(std::string(poolName));
    if (!pool) return {};
    const int seed = GetLevelSeed(levelID);
    Engine::Log::Info("levelID = {} seed = {}", levelID, seed);

    Sections sections;
    const auto add = [&](LevelSectionType type, int sectionIndex) {
        if (const auto section = pool->GetSectionByType(type, levelID, seed, sectionIndex))
            return sections.push_back(*section);
        Engine::Log::Error("Cannot find section of type {} for seed {}", Engine::EnumName(type), seed);
    };
    add(LevelSectionType::Start, 0);
    // The running index makes the pool pick a different middle each time while it has candidates
    // left. The seed is drawn from 0 upwards, so `seed % 2` is 0 or 1.
    for (int index = 0; index < mostSeededMiddles - seed % 2; ++index) add(LevelSectionType::Mid, index);
    add(LevelSectionType::End, 0);
    return sections;
}

// The type of the second argument selects the overload: `true` comes here and reads the table,
// while the number 1 goes to the overload that adds an extra section.
Sections GetLevelSections(int levelID, bool hardCodedLevels) {
    return hardCodedLevels ? GetHardCodedLevelSections(levelID) : GetLevelSections(levelID);
}

int GetLevelSeed(int levelID) {
    // A generator of its own makes the seed depend on the level's ID alone, not on numbers drawn
    // elsewhere.
    return Engine::RandomGenerator(levelID).Range(0, seedLimit);
}

std::string LevelSectionsToString(const Sections& sections) {
    std::string text;
    for (const LevelMetadata& section : sections) text += section.levelSceneName + ", ";
    return text;
}

}  // namespace LevelSectionsProgression
