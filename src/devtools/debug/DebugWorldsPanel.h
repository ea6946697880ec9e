#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "flow/hub/DebugFlags.h"

namespace Vessa {

class DebugControls;
class SkyboxBenchmark;

/// The debug menu's panel of worlds: it forces any world's sky and level theme on the home screen without unlocking
/// it, sets up test orders for portal runs, switches the skies' options and starts the skybox benchmark.
class DebugWorldsPanel final : public DebugWorldsFlags {
public:
    static constexpr std::array<const char*, 10> testPortalRunOrder{"Default", "City",    "Western", "Road", "City",
                                                                    "Nature",  "Western", "Default", "Road", "City"};
    static constexpr std::array<const char*, 2> extraDebugWorlds{"City", "Western"};
    static constexpr std::array WaveScales{1.0f, 1.5f, 2.0f, 3.0f};
    static constexpr std::array<const char*, 4> WaveScaleLabels{"portal waves 1x", "portal waves 1.5x",
                                                                "portal waves 2x", "portal waves 3x"};

    explicit DebugWorldsPanel(DebugControls& controls);

    void Open();
    void Close();
    void Hide() { IsOpen = false; }
    void Draw();

    void SelectDebugWorld(const std::string& id);
    void UseSavedWorld();
    /// Only on the home screen; false also when an asset of the world is missing.
    bool ApplyWorldToMenu(const std::string& id) { return ApplyWorldToMenu(id, applySkybox, applyTheme); }
    bool ApplyWorldToMenu(const std::string& id, bool environment, bool theme);
    /// What is missing of the world, or nothing.
    static std::optional<std::string> GetWorldError(const std::string& id);
    [[nodiscard]] int GetActiveWorldIndex() const;
    /// The test order without the worlds that don't load; none, with the reason in `status`, when it can't be used.
    static std::optional<std::vector<std::string>> BuildPortalRunOrder(std::string& status);
    [[nodiscard]] bool IsInStateMenu() const;
    void StartSkyboxBenchmark();
    [[nodiscard]] std::string GetBenchmarkButtonLabel(const std::string& saved) const;
    [[nodiscard]] std::string AppliedPartsText() const;
    [[nodiscard]] std::string SavedWorld() const;
    /// The world forced on the game; empty for none.
    [[nodiscard]] std::string ForcedWorld() const;
    void SetForcedWorld(const std::string& id);
    [[nodiscard]] const std::vector<std::string>& WorldIDs();

    bool IsOpen = false;
    bool applySkybox = true;
    bool applyTheme = false;
    std::string worldsStatus;

private:
    void DrawSwitches();

    DebugControls& controls;
    std::vector<std::string> worldIDs;
    int worldProgressionCount = 0;
};

}  // namespace Vessa
