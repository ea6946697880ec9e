#pragma once

// The theme editor: while a level is edited, a material put on one course object is written into the level's theme
// by that object's helper, and every object of the kind takes it at once.

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace Vessa {

class Level;
class LevelTheme;

/// Holds the theme being edited and the level it is edited on, and tells the helpers when the theme changed. In a
/// running game it only clears the collectables that were loaded for editing, and puts itself away.
class LevelThemeEdit final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The material of a theme slot that is not chosen yet; the gameplay theme code compares with it. None in the game.
    static Engine::Asset<Engine::Material> defaultMaterial();
    /// The shared blank material that the spikes never destroy. None in the game.
    static Engine::Asset<Engine::Material> blankMaterial() { return nullptr; }
    /// The template of the flat sky. None in the game.
    static Engine::Asset<Engine::Material> flatWhiteSkyboxMaterial() { return nullptr; }

    /// Puts the theme on the level, and tells the helpers. Only while both are set.
    void FireOnLevelThemeChanged();

    // The themes' files. The game's themes are recipes among its assets (docs/content.md), written by hand and made
    // into materials as they load; the game itself writes none, so each of these gives what a running game gives.

    /// Rebuilds what the editor knows of its level; nothing in the game.
    void CheckLevel(bool forceRebuild);
    /// Fills a theme's empty slots; nothing in the game, whose themes fill every slot from their recipe.
    static void TryFixNullMaterials(LevelTheme& levelTheme);
    static void AssureThemeFolder(std::string_view themePath, std::string_view themeName);
    /// The folder that themes are exported to: none in the game.
    static std::string GetLevelThemesExportPath();
    /// A theme made, opened or copied as a file: none in the game.
    static Engine::Asset<LevelTheme> NewTheme();
    static Engine::Asset<LevelTheme> OpenTheme();
    static Engine::Asset<LevelTheme> CopyTheme(const LevelTheme& original);

    Engine::Event<> OnLevelThemeChanged;
    bool useFlatSkybox = false;
    Color flatSkyboxColor{1, 1, 1, 1};
    Engine::Asset<Engine::Material> skyboxMaterial;
    Engine::Asset<LevelTheme> currentTheme;
    Engine::Ref<Level> currentLevel;
    /// Collectables were put into the level's containers for editing.
    bool collectablesLoaded = false;

private:
    void Update() override;
};

}  // namespace Vessa
