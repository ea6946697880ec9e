/*
 * Catalogues the sections of a pool and picks from them by type, level and seed. A pool's details
 * come from JSON or, for the campaign, from a provider that gathers the section names in the
 * progression tables. The look-ups go through an index that is built on first use and holds places
 * in `sections`, so the order of that list decides what a seed selects. The `ResourceHandler`
 * functions keep one load per pool name for the run, which preloading, blocking access and release
 * share.
 */
#include "gameplay/level/LevelSectionsPoolDetails.h"

#include <algorithm>
#include <map>

#include "engine/runtime/PerRun.h"
#include "foundation/resources/AssetLoadDiagnostics.h"
#include "foundation/resources/LevelNames.h"
#include "gameplay/level/SectionTables.h"

namespace {

// Both the distance between two candidates and the divisor for their number: a type with 12
// sections has 12 / 5 = 2 candidates.
constexpr int candidateSpacing = 5;

/// Where any number lands in a list that repeats.
template <class List>
auto Cyclic(const List& list, int number) {
    // The remainder of a negative number is negative in C++, so the size is added and the
    // remainder taken again: -1 in a list of 5 gives -1, then 4. The list must not be empty, as
    // its size is the divisor.
    const auto size = std::ssize(list);
    return list.begin() + (number % size + size) % size;
}

std::string DetailsAddress(std::string_view poolName) {
    return fmt::format("{}/{}/000_PoolDetails", ResourceHandler::levelPrefabsFolder,
                       ResourceHandler::GetLevelSectionsPoolFolderName(poolName));
}

/// The campaign's pool holds every section that its tables name.
Engine::Asset<LevelSectionsPoolDetails> CampaignPool(std::string_view /*address*/) {
    using namespace LevelSectionsProgression;
    // A section named in several rows or in both tables is kept once. The map also sorts by prefab
    // name, so the order of `sections`, and with it what a seed picks, doesn't depend on the order
    // of the rows.
    std::map<std::string, LevelMetadata> byName;
    for (const Table* table : {&hardCodedProgression_v01, &hardCodedProgression_v11}) {
        for (const auto& [levelID, names] : *table) {
            for (const std::string& name : names) {
                LevelMetadata section;
                ResourceHandler::TryParseLevelSectionSceneName(name, {}, poolName, section);
                byName.emplace(section.GetLevelPrefabName(), section);
            }
        }
    }
    auto details = std::make_shared<LevelSectionsPoolDetails>();
    for (auto& [name, section] : byName) details->sections.push_back(std::move(section));
    return details;
}

// Initialised for its side effect: it registers the provider under the same address that
// `PreloadLevelSectionsPoolDetails` builds from the campaign's pool name.
[[maybe_unused]] const bool providesCampaignPool = Engine::Assets::AddProvider<LevelSectionsPoolDetails>(
    DetailsAddress(LevelSectionsProgression::poolName), CampaignPool);

/// The loads by pool name, whether under way or finished.
struct PoolLoads : std::map<std::string, Engine::AssetRequest<LevelSectionsPoolDetails>> {};

}  // namespace

Engine::Asset<LevelSectionsPoolDetails> LevelSectionsPoolDetails::FromJson(const Engine::Json& json) {
    auto details = std::make_shared<LevelSectionsPoolDetails>();
    for (const Engine::Json& name : json.At("sections").Elements()) {
        LevelMetadata section;
        if (!ResourceHandler::TryParseLevelSectionSceneName(name.AsString(), {}, json.At("pool").AsString(), section)) {
            name.Fail("expected the name of a section");
        }
        // Goes through the registration, so a name listed twice leaves one record and a warning.
        details->RegisterLevelSection(section);
    }
    return details;
}

// What counts as the same section is up to the equality of `LevelMetadata`. A replaced record
// keeps its place in the list, so the places of the others don't shift.
void LevelSectionsPoolDetails::RegisterLevelSection(const LevelMetadata& section) {
    const auto known = std::find(sections.begin(), sections.end(), section);
    if (known == sections.end()) return sections.push_back(section);
    *known = section;
    Engine::Log::Warning("Level metadata replaced in pool '{}' : {}", section.sectionPoolName, section.ToString());
}

const LevelSectionsPoolDetails::SectionsIndex& LevelSectionsPoolDetails::sectionsByType() const {
    if (!index) {
        index.emplace();
        // Places are stored instead of pointers, so they still hold when `sections` grows and its
        // storage moves.
        for (int place = 0; place < std::ssize(sections); ++place) {
            if (!sections[place].isUnique) (*index)[sections[place].sectionType].push_back(place);
        }
    }
    return *index;
}

std::vector<LevelMetadata> LevelSectionsPoolDetails::GetAllSectionsByType(LevelSectionType type) const {
    std::vector<LevelMetadata> found;
    const auto places = sectionsByType().find(type);
    if (places == sectionsByType().end()) return found;
    for (const int place : places->second) found.push_back(sections[place]);
    return found;
}

int LevelSectionsPoolDetails::GetSectionsCount(LevelSectionType type) const {
    const auto places = sectionsByType().find(type);
    return places == sectionsByType().end() ? 0 : static_cast<int>(places->second.size());
}

std::optional<LevelMetadata> LevelSectionsPoolDetails::GetSectionByType(LevelSectionType type, int seed) const {
    const auto places = sectionsByType().find(type);
    if (places == sectionsByType().end() || places->second.empty()) return std::nullopt;
    // The seed wraps around the list: with three sections of the type, seed 7 gives 7 % 3 = 1, the
    // second of them.
    return sections[*Cyclic(places->second, seed)];
}

std::optional<LevelMetadata> LevelSectionsPoolDetails::GetSectionByType(LevelSectionType type, int level, int seed,
                                                                        int sectionIndex) const {
    const auto found = sectionsByType().find(type);
    if (found == sectionsByType().end() || found->second.empty()) return std::nullopt;
    const std::vector<int>& places = found->second;
    // One in five of the type's sections, from a place that the level decides, are the candidates.
    std::vector<int> candidates;
    candidates.reserve(places.size() / std::size_t{candidateSpacing});
    // With 12 places and level 3, the candidates are the entries 3 and 8 of `places`; level 8
    // gives 8 and, wrapped around, 13 % 12 = 1. Fewer than five places give no candidate.
    for (int k = 0; k < std::ssize(places) / candidateSpacing; ++k) {
        const int place = *Cyclic(places, level + candidateSpacing * k);
        if (std::ranges::find(candidates, place) == candidates.end()) candidates.push_back(place);
    }
    // Takes out what the lower section indices pick with the same level and seed, so that calls
    // with 0, 1, 2 differ while candidates last. With candidates 3 and 8 and seed 7, index 0 picks
    // 8 (7 % 2 = 1); index 1 removes 8 and picks 3.
    for (int taken = 0; taken < sectionIndex && !candidates.empty(); ++taken)
        candidates.erase(Cyclic(candidates, seed));
    // With no candidates left, the seed chooses among all places of the type, whatever the index,
    // so sections can repeat from there on.
    return sections[candidates.empty() ? *Cyclic(places, seed) : *Cyclic(candidates, seed)];
}

void ResourceHandler::PreloadLevelSectionsPoolDetails(const std::string& poolName) {
    if (poolName.empty()) return;
    auto& load = Engine::PerRun<PoolLoads>()[poolName];
    // A load that is under way or has succeeded is kept, which makes repeated calls cheap. A
    // failed one is replaced by a new attempt.
    if (load.IsValid() && load.Status() != Engine::LoadStatus::Failed) return;
    load = AssetLoadDiagnostics::LoadAssetAsync<LevelSectionsPoolDetails>(
        DetailsAddress(poolName), "ResourceHandler.PreloadLevelSectionsPoolDetails:" + poolName);
    load.OnCompleted({Engine::Forever(), [poolName](const auto& details) {
                          if (!details)
                              Engine::Log::Warning("Failed to preload level sections pool details for {}", poolName);
                      }});
}

Engine::Asset<LevelSectionsPoolDetails> ResourceHandler::GetLevelSectionsPoolDetails(const std::string& poolName) {
    PreloadLevelSectionsPoolDetails(poolName);
    const auto& load = Engine::PerRun<PoolLoads>()[poolName];
    // The warning also appears when the load was only started by the call above: it marks any case
    // where the caller is about to block.
    if (load.IsValid() && !load.IsDone()) {
        Engine::Log::Warning("Waiting for level sections pool details preload to complete for {}", poolName);
    }
    return load.WaitForCompletion();
}

void ResourceHandler::ReleaseLevelSectionsPoolDetails(const std::string& poolName) {
    // The record goes first, so that the request stored here is no longer a use of the asset when
    // the unload is asked for. The next access starts a new load.
    Engine::PerRun<PoolLoads>().erase(poolName);
    Engine::Assets::UnloadIfUnused(DetailsAddress(poolName));
}
