/*
 * Asks the theme tool for a run and rebuilds a grid of sample balls when that run ends. The button
 * only raises the tool's `doRun` flag; Update watches the flag and calls Lay once it has dropped
 * again. The label is rewritten each frame from the tool's own lists.
 */
#include "devtools/ThemeMaterialsWatch.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/render/Renderer.h"
#include "gameplay/authoring/tools/DebugChangeThemes.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ThemeMaterialsWatch);

void ThemeMaterialsWatch::Describe(Engine::Fields& fields) {
    fields("tool", tool)("swatch", swatch)("origin", origin)("perRow", perRow)("spacing", spacing)("label", label);
    fields("collect", collect);
}

void ThemeMaterialsWatch::Start() {
    collect->AddListener(*this, [this] { tool->doRun = true; });
}

void ThemeMaterialsWatch::Update() {
    // The tool gathers in its own update, and this page looks in the frame after.
    if (std::exchange(wasRunning, tool->doRun) && !tool->doRun) {
        // Reached only on the flag's fall: exchange stores this frame's value and returns the last
        // one, so true followed by false counts one run.
        ++runs;
        Lay();
    }
    label->SetText(
        fmt::format("{} THEMES  {} MATERIALS  RUNS {}", tool->levelThemes.size(), tool->allMaterials.size(), runs));
}

void ThemeMaterialsWatch::Lay() {
    // The old balls are destroyed before their references are dropped, so a new run replaces the
    // grid.
    for (const auto& ball : laid) Engine::Destroy(*ball);
    laid.clear();
    for (std::size_t at = 0; at < tool->allMaterials.size(); ++at) {
        Engine::SceneObject& ball = Engine::Instantiate(*swatch, &*origin);
        // With 8 to a row, number 10 lands in row 1, column 2, and rows grow downwards. `perRow`
        // must not be 0.
        const auto row = static_cast<float>(static_cast<int>(at) / perRow);
        const auto column = static_cast<float>(static_cast<int>(at) % perRow);
        ball.GetTransform().SetLocalPosition({column * spacing, -row * spacing, 0.0f});
        ball.GetComponent<Engine::Renderer>()->SetSharedMaterial(tool->allMaterials[at]);
        // Lets the swatch itself stay inactive in the scene while its copies show.
        ball.SetActive(true);
        laid.emplace_back(ball);
    }
}

}  // namespace Vessa
