#pragma once

#include <vector>

#include "gameplay/level/LevelWindow.h"

namespace Vessa {

/// The window of practice levels: each is three short sections of the first portal-run table, laid end to end like
/// the campaign's and joined by gates, with no pickups, no bonus levels and no side roads.
class PracticeLevelManager final : public LevelWindow {
public:
    static constexpr std::string_view sectionPrefix = "dif01";
    static constexpr int sectionCount = 14;
    static constexpr int sectionsPerLevel = 3;
    /// s that the window may take to load before it gives up on what has not come. Practice could otherwise hang on its
    /// loading screen for ever on a template that never arrives, with no way out; failed, it goes home instead.
    static constexpr float loadTimeLimit = 20.0f;

    /// The sections of a practice level, each from 1 to 14: fixed for the first four, then three different ones drawn
    /// for the level, the same every time.
    [[nodiscard]] static std::vector<int> GetLevelSections(int levelID);
    /// Section 6 is played in its second version.
    [[nodiscard]] static int GetLevelSectionVersion(int sectionNumber);

private:
    Reach WindowReach() const override;
    LoadedLevel MakeEntry(int levelID) const override;
    void RequestTemplates(LoadedLevel& entry) override;
    LevelSetup SetupFor(int levelID) const override;
    void DressGates(int index) override;
    float LoadTimeLimit() const override { return loadTimeLimit; }
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::PracticeLevelManager> LoadPracticeLevelManager();

}  // namespace ResourceHandler
