/*
 * Gathers theme materials on request: `Update` clears `doRun` as it reads it, rebuilds the list
 * from scratch, skips empty entries and keeps repeated materials.
 */
#include "gameplay/authoring/tools/DebugChangeThemes.h"

#include "gameplay/environment/themes/LevelTheme.h"

REGISTER_COMPONENT(DebugChangeThemes);

void DebugChangeThemes::Describe(Engine::Fields& fields) {
    fields("doRun", doRun)("levelThemes", levelThemes);
}

void DebugChangeThemes::Update() {
    if (!std::exchange(doRun, false)) return;
    allMaterials.clear();
    for (const auto& theme : levelThemes) {
        if (theme) std::ranges::copy(theme->GetAllMaterialsUsingReflection(true), std::back_inserter(allMaterials));
    }
}
