#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/level/contents/LevelFrame.h"

namespace Vessa {

class SubLevel;

/// A level's way into a hard section, and the levels that are attached there.
class HardSectionHost : public virtual LevelFrame {
public:
    bool HasHardcoreSectionEntry() const { return !hardcoreSectionEntry.empty(); }
    bool HasHardcoreSection() const { return HasHardcoreSectionEntry() && !hardcoreSectionLevels.empty(); }
    bool HasActiveHardcoreSection() const { return HasHardcoreSection() && hardcoreSectionEntryActive; }
    OrientedPoint GetHardcoreSectionLocation(Space space) const { return InSpace(hardcoreSectionLocation, space); }

    void SetActiveHardcoreSectionEntry(bool isActive);
    /// The entry and the attached levels.
    void SetActiveHardcoreSection(bool isActive);

    bool hardcoreSectionEntryActive = false;
    std::vector<Engine::Ref<Engine::SceneObject>> hardcoreSectionEntry;
    OrientedPoint hardcoreSectionLocation = OrientedPoint::none;
    std::vector<Engine::Ref<SubLevel>> hardcoreSectionLevels;

protected:
    ~HardSectionHost() = default;

    void DescribeHardSection(Engine::Fields& fields);
};

}  // namespace Vessa
