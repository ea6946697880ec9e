/*
 * Puts the edited theme on its level and signals the helpers, and keeps a flat-coloured sky in the
 * render settings while editing. Once the scene plays, the first update clears the editing
 * leftovers and switches the object off. The functions for theme files do nothing or return an
 * empty result.
 */
#include "gameplay/authoring/themes/LevelThemeEdit.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "foundation/scene/SceneExtensions.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/CollectableContainer.h"

namespace Vessa {

REGISTER_COMPONENT(LevelThemeEdit);

void LevelThemeEdit::Describe(Engine::Fields& fields) {
    fields("useFlatSkybox", useFlatSkybox)("flatSkyboxColor", flatSkyboxColor)("skyboxMaterial", skyboxMaterial);
    fields("currentLevel", currentLevel)("collectablesLoaded", collectablesLoaded);
}

Engine::Asset<Engine::Material> LevelThemeEdit::defaultMaterial() {
    return MaterialSet::placeholder;
}

void LevelThemeEdit::CheckLevel(bool /*forceRebuild*/) {}

void LevelThemeEdit::TryFixNullMaterials(LevelTheme& /*levelTheme*/) {}

void LevelThemeEdit::AssureThemeFolder(std::string_view /*themePath*/, std::string_view /*themeName*/) {}

std::string LevelThemeEdit::GetLevelThemesExportPath() {
    return {};
}

Engine::Asset<LevelTheme> LevelThemeEdit::NewTheme() {
    return nullptr;
}

Engine::Asset<LevelTheme> LevelThemeEdit::OpenTheme() {
    return nullptr;
}

Engine::Asset<LevelTheme> LevelThemeEdit::CopyTheme(const LevelTheme& /*original*/) {
    return nullptr;
}

void LevelThemeEdit::FireOnLevelThemeChanged() {
    if (!currentLevel || !currentTheme) return;
    // Straight into the field: the level's own event would have every part dress again, helpers or not.
    currentLevel->levelTheme = currentTheme;
    // Fired after the field is set, so a listener that looks at the level finds the new theme
    // there.
    OnLevelThemeChanged();
}

void LevelThemeEdit::Update() {
    if (Engine::Scene::IsPlaying()) {
        if (collectablesLoaded && currentLevel) {
            for (const auto& container : currentLevel->collectableContainers) {
                if (container) TelvaneX::DestroyImmediateChildren(container->GetTransform());
            }
            // Cleared only once the containers were emptied; without a level the flag stays up.
            collectablesLoaded = false;
        }
        Object().SetActive(false);
        return;
    }
    if (!useFlatSkybox) return;
    // A copy is taken because the tint below is written into the material, and would otherwise
    // colour the shared template.
    if (!skyboxMaterial && flatWhiteSkyboxMaterial()) skyboxMaterial = flatWhiteSkyboxMaterial()->Copy();
    if (!skyboxMaterial) return;
    Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    if (settings.skybox != skyboxMaterial) {
        settings.skybox = skyboxMaterial;
        settings.ambientLight = Color{1, 1, 1, 1};
    }
    // Set at every update, so a change of colour shows without the sky being assigned again.
    skyboxMaterial->SetColor("_Tint", flatSkyboxColor);
}

}  // namespace Vessa
