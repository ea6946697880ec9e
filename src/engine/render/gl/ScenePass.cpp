#include "engine/render/gl/ScenePass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/Target.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/pattern/SkyPattern.h"

namespace Engine::gl {
namespace {

using Entry = DrawList::Entry;

constexpr int shadowMapSize = 2048;
constexpr int sparingShadowMapSize = 1024;

void Bind(const Target& target, const View& view) {
    target.Bind();
    const glm::ivec4 area = view.viewport;
    glViewport(area.x, area.y, area.z, area.w);
}

/// A coarse sphere seen from within: the sky's shader works out where each pixel looks from its place on it, so it only
/// has to enclose the eye.
const Mesh& Dome() {
    static const auto dome = [] {
        constexpr int columns = 24;
        constexpr int rows = 12;
        std::vector<MeshBuilder::Vertex> grid;
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vector2 uv = Vector2(column, row) / Vector2(columns, rows);
                grid.push_back({PanoramaDirection(uv), -PanoramaDirection(uv), uv});
            }
        }
        MeshBuilder builder;
        builder.AddGrid(grid, columns + 1);
        return builder.Build();
    }();
    return *dome;
}

void DrawSky(Painter& painter, const Shot& shot) {
    constexpr float radius = 100.0f;  // any will do: the shader puts it behind everything
    const Matrix4 matrix = Math::Compose(shot.view.position, Math::identity, Vector3(radius));
    painter.Draw({.mesh = &Dome(), .material = shot.lighting.sky, .receiveShadows = false}, {&matrix, 1});
}

/// One material for all solid casters lets any of them share a draw.
const Material& SolidCaster() {
    static const Material solid = [] {
        Material material;
        material.EnableKeyword(Material::depthOnlyKeyword);
        return material;
    }();
    return solid;
}

bool TakesShadows(const Entry& entry) {
    return !entry.custom && entry.item.material->lit && entry.item.receiveShadows;
}

bool HasHoles(const DrawItem& item) {
    const Material& material = *item.material;
    return material.GetFloat("_Cutoff") > 0.0f || material.GetFloat("_Clip") != 0.0f ||
           material.IsKeywordEnabled(Material::dissolveKeyword);
}

/// Whether a batch surely paints every pixel that it covers, whatever was there, so the camera below need not draw
/// there.
bool Covers(const Batch& batch) {
    const Entry& entry = batch.entry;
    if (entry.custom || entry.queue > RenderQueue::lastOpaque) return false;
    const Material& material = *entry.item.material;
    return material.blend == Material::Blend::Opaque && material.depthTest && material.depthWrite &&
           material.stencil == Material::Stencil::Off && !HasHoles(entry.item);
}

}  // namespace

ScenePass& ScenePass::Shared() {
    static ScenePass shared;
    return shared;
}

void ScenePass::Draw(const Target& target, const Shot& shot) {
    // The software driver finishes every picture that is under way before it lets a draw read one of them. So the
    // target is cleared and the shadow map drawn first, and both are done while the camera's things are gathered and
    // sorted, instead of being waited for at the first of them.
    const glm::ivec4 area = shot.view.viewport;
    const bool isWhole = area == glm::ivec4(0, 0, target.Size());
    const auto clear = [&] {
        Bind(target, shot.view);
        Enable(GL_SCISSOR_TEST, !isWhole);
        glScissor(area.x, area.y, area.z, area.w);
        Clear(shot.background);
        glDisable(GL_SCISSOR_TEST);
        if (isWhole) std::erase(owedClears, &target);
    };
    // A clear of the depth alone is put off until the camera's things are gathered: the interface's cameras often
    // draw only canvases, which write no depth, so that a test against their cleared depth would always pass. Such a
    // camera's canvases are told not to test, and the software driver is spared a fill of all of the target's depth,
    // which is then owed to the next camera that draws there without clearing.
    const bool clears = shot.clearsDepth && !shot.isBelow;
    const bool mayOwe = clears && isWhole && !shot.background && !shot.showsSky && !shot.drawBelow;
    if (clears && !mayOwe) {
        if (!isWhole) PayOwedClear(target);
        clear();
    }
    const bool castsShadows = shot.lighting.shadowStrength > 0.0f;
    if (castsShadows) DrawShadows(shot);
    DrawList list(shot.view);
    shot.collect(list, false);
    const bool owes =
        mayOwe && std::ranges::all_of(list.Entries(), [](const Entry& entry) { return bool(entry.custom); });
    if (owes) {
        if (std::ranges::find(owedClears, &target) == owedClears.end()) owedClears.push_back(&target);
    } else if (mayOwe) {
        clear();
    } else if (!clears && !list.Entries().empty()) {
        PayOwedClear(target);
    }
    // A camera without shadows of its own draws its lit things over an empty map, with shadows of no strength, so that
    // they share the shadowed code; but for the one below, whose far scenery fills much of the screen and would pay for
    // the lookups in every pixel.
    const ShadowMap* shadows = nullptr;
    if (std::ranges::any_of(list.Entries(), TakesShadows)) {
        if (castsShadows) {
            shadows = &*shadowMap;
        } else if (!shot.isBelow) {
            shadows = &EmptyShadowMap();
        }
    }
    const std::vector<Batch> batches = batcher.Pack(std::move(list.Entries()));
    if (whenSorted) std::exchange(whenSorted, nullptr)();

    Bind(target, shot.view);
    Painter painter(shot.view, shot.lighting, shadows,
                    shot.isBelow ? Cover::Avoid : (shot.drawBelow ? Cover::Mark : Cover::Ignore));
    auto next = batches.begin();
    if (shot.drawBelow) {
        // The order of the batches is kept, so the camera below comes in after those that cover what they draw.
        for (; next != batches.end() && Covers(*next); ++next) painter.Draw(next->entry.item, next->instances);
        Painter::ResetState();
        shot.drawBelow();
        Bind(target, shot.view);
        Painter::FarWhereUncovered(shot.view);
        // The camera below has set its own view into the programs.
        painter = Painter(shot.view, shot.lighting, shadows);
        // Custom draws heed no marks. Drawn again on their own depths, the covering batches win their pixels back.
        if (std::exchange(customWasBelow, false)) {
            for (const auto& [entry, instances] : std::span(batches.begin(), next)) painter.Draw(entry.item, instances);
        }
    }
    bool skyIsDue = shot.showsSky;
    for (const auto& [entry, instances] : std::span(next, batches.end())) {
        if (entry.queue > RenderQueue::lastOpaque && std::exchange(skyIsDue, false)) DrawSky(painter, shot);
        if (!entry.custom) {
            painter.Draw(entry.item, instances);
            continue;
        }
        Painter::ResetState();
        customWasBelow = customWasBelow || shot.isBelow;
        Guarded([&, &draw = entry.custom] {
            View view = shot.view;
            view.depthIsBlank = owes;
            draw(view);
        });
        Bind(target, shot.view);
    }
    if (skyIsDue) DrawSky(painter, shot);
    Painter::ResetState();
}

void ScenePass::DrawShadows(const Shot& shot) {
    const Material& solid = SolidCaster();
    const int size = IsSparing() ? sparingShadowMapSize : shadowMapSize;
    if (!shadowMap || shadowMap->Size() != size) {
        shadowMap.emplace(size);
        shadowMapIsEmpty = false;
    }
    DrawList list(shadowMap->Aim(shot.lighting));
    list.SizeBy(shot.view);
    shot.collect(list, true);
    std::erase_if(list.Entries(), [](const Entry& entry) {
        return entry.custom || entry.item.material->blend != Material::Blend::Opaque;
    });
    for (Entry& entry : list.Entries()) {
        if (HasHoles(entry.item)) continue;
        entry.queue = solid.queue;
        entry.item.material = &solid;
        entry.item.overrides = nullptr;
        entry.item.receiveShadows = false;
    }
    // With nothing to cast, as in the first frames of a scene, the map is left empty and the surfaces are still drawn
    // shadowed: the same code as in every other frame, where shadows of their own would need a second copy compiled.
    if (list.Entries().empty() && std::exchange(shadowMapIsEmpty, true)) return;
    shadowMapIsEmpty = list.Entries().empty();

    shadowMap->Begin();
    Clear(std::nullopt);
    Painter painter(list.GetView(), shot.lighting, nullptr);
    for (const auto& [entry, instances] : batcher.Pack(std::move(list.Entries()))) painter.Draw(entry.item, instances);
    shadowMap->End();
    if (IsSoftware()) HandOver();  // the threads start on it now
}

void ScenePass::PayOwedClear(const Target& target) {
    if (std::erase(owedClears, &target) == 0) return;
    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    Clear(std::nullopt);
}

const ShadowMap& ScenePass::EmptyShadowMap() {
    if (!emptyShadowMap) {
        emptyShadowMap.emplace(1);
        emptyShadowMap->Begin();
        Clear(std::nullopt);
        emptyShadowMap->End();
    }
    return *emptyShadowMap;
}

void ScenePass::Filter(Target& target, View view, Material material) {
    std::shared_ptr<RenderTexture> source = spare;
    if (source && (&source->Target() == &target || source->Target().Size() != target.Size())) source = nullptr;
    if (source) {
        // The lent picture serves the screen's filters from now on.
        if (unfiltered && unfiltered->Target().Size() == target.Size()) unfiltered.reset();
    } else {
        if (!unfiltered || unfiltered->Target().Size() != target.Size()) {
            // Only its colours are read.
            unfiltered = std::make_shared<RenderTexture>(target.Size().x, target.Size().y, false, false);
        }
        source = unfiltered;
    }
    target.HandPictureTo(source->Target());
    material.SetMainTexture(source);

    view.viewProjection = Math::Compose(Math::zero, Math::identity, Vector3(2.0f));
    // Whichever way up the picture so far is, the filter draws the right way up.
    if (view.upsideDown) material.EnableKeyword("UPSIDE_DOWN");
    view.upsideDown = false;
    material.depthTest = false;
    Bind(target, view);
    const Matrix4 identity(1.0f);
    Painter(view, {}, nullptr).Draw({.mesh = Mesh::Quad().get(), .material = &material}, {&identity, 1});
    Painter::ResetState();
    // The software driver's threads start on the whole screen's pixels now, while this one goes on to the next.
    if (IsSoftware()) HandOver();
}

void Clear(std::optional<Color> color, bool depth) {
    Painter::ResetState();
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace Engine::gl
