/*
 * Switches the entry objects of a hard section, alone or together with the levels attached there,
 * and describes the entry's fields; the attached levels are not among them.
 */
#include "gameplay/level/contents/HardSectionHost.h"

#include "gameplay/level/SubLevel.h"

namespace Vessa {

void HardSectionHost::DescribeHardSection(Engine::Fields& fields) {
    fields("hardcoreSectionEntryActive", hardcoreSectionEntryActive)("hardcoreSectionEntry", hardcoreSectionEntry);
    fields("hardcoreSectionLocation", hardcoreSectionLocation);
}

void HardSectionHost::SetActiveHardcoreSectionEntry(bool isActive) {
    for (const auto& entry : hardcoreSectionEntry) {
        if (entry) entry->SetActive(isActive);
    }
    // Set even when there are no entries, which is why HasActiveHardcoreSection tests the lists as
    // well.
    hardcoreSectionEntryActive = isActive;
}

void HardSectionHost::SetActiveHardcoreSection(bool isActive) {
    SetActiveHardcoreSectionEntry(isActive);
    for (const auto& subLevel : hardcoreSectionLevels) subLevel->Object().SetActive(isActive);
}

}  // namespace Vessa
