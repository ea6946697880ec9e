#pragma once

#include <string>
#include <vector>

#include "engine/gui/NamedActions.h"
#include "engine/scene/Component.h"

namespace Vessa {
class Level;
}

/// For a preview scene with one level: steps through lists of environments and level themes, puts the chosen ones on
/// the scene and the level, and names them on a small panel. A tap in the bottom left-hand corner hides or shows it.
class WorldsBrowser final : public Engine::Component, public Engine::Gui::NamedActions {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(std::vector<Action>& actions) override;

    void OnNextSkybox() { StepSkybox(1); }
    void OnPrevSkybox() { StepSkybox(-1); }
    void OnNextTheme() { StepTheme(1); }
    void OnPrevTheme() { StepTheme(-1); }

    [[nodiscard]] int CurrentEnvironment() const { return currEnvironment; }
    [[nodiscard]] int CurrentTheme() const { return currTheme; }
    /// The two lines that name an asset: its kind over its id, or its whole name when it has no "_".
    static std::string Label(std::string_view assetPath);

    /// Asset paths, such as "Environments/Environment_806".
    std::vector<std::string> environments;
    std::vector<std::string> levelThemes;
    bool syncThemeWithEnvironment = false;
    bool goToNextTheme = false;
    bool panelShown = true;

private:
    static constexpr int initFrame = 15;

    void Update() override;
    void OnGui() override;
    void Init();
    void StepSkybox(int step);
    void StepTheme(int step);
    void UpdateWorld();

    int currEnvironment = 0;
    int currTheme = 0;
    Engine::Ref<Vessa::Level> level;
    std::string labelSkybox;
    std::string labelTheme;
};
