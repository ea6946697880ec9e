#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/Assets.h"
#include "foundation/resources/LevelMetadata.h"

/// The catalogue of a pool's sections. Its look-ups pass over the unique ones.
class LevelSectionsPoolDetails {
public:
    /// Places in `sections` by type, unique sections left out.
    using SectionsIndex = std::map<LevelSectionType, std::vector<int>>;

    /// {"pool": name, "sections": [names]}
    static Engine::Asset<LevelSectionsPoolDetails> FromJson(const Engine::Json& json);

    void Init() { sections.clear(); }
    /// Replaces an equal record, with a warning.
    void RegisterLevelSection(const LevelMetadata& section);

    std::vector<LevelMetadata> GetAllSectionsByType(LevelSectionType type) const;
    int GetSectionsCount(LevelSectionType type) const;
    /// These two give nothing when the pool has no section of the type.
    std::optional<LevelMetadata> GetSectionByType(LevelSectionType type, int seed) const;
    /// The level decides which fifth of the sections are candidates; each `sectionIndex` picks another of them.
    std::optional<LevelMetadata> GetSectionByType(LevelSectionType type, int level, int seed, int sectionIndex) const;
    void LogStats() const {}

    /// Built on the first look-up and kept, so that sections registered after it are not among its places.
    const SectionsIndex& sectionsByType() const;

    std::vector<LevelMetadata> sections;

private:
    mutable std::optional<SectionsIndex> index;
};

namespace ResourceHandler {

void PreloadLevelSectionsPoolDetails(const std::string& poolName);
/// Blocks until the details are there. Null when they can't be loaded; the next call tries again.
Engine::Asset<LevelSectionsPoolDetails> GetLevelSectionsPoolDetails(const std::string& poolName);
void ReleaseLevelSectionsPoolDetails(const std::string& poolName);

}  // namespace ResourceHandler
