/*
 * Resolves a theme file into one recipe and fills material sets from it. The constructor merges
 * the chain of bases and then applies the palette; Fill matches slot names to a set's fields and
 * gets each material through MaterialNamed, which builds it on first use and keeps it. Errors are
 * reported against the theme's own file, not the merged recipe.
 */
#include "gameplay/environment/themes/ThemeRecipe.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"

namespace Vessa {
namespace {

constexpr int deepestBase = 8;

// The farthest base is resolved first and each nearer file laid over it. A theme may have up to
// eight bases in a row; if the eighth names yet another, loading fails, which also ends a circle
// of files.
Engine::Json WithBases(const Engine::Json& theme, int depth = 0) {
    if (!theme.Has("base")) return theme;
    if (depth == deepestBase) theme.Fail("the theme builds on itself");
    return WithBases(Engine::Assets::LoadJson(theme["base"].AsString()), depth + 1).Merged(theme);
}

}  // namespace

ThemeRecipe::ThemeRecipe(const Engine::Json& file) : file(file) {
    const Engine::Json merged = WithBases(file);
    // Substituting after the merge lets a theme's own palette reach the materials it inherits from
    // its bases.
    recipe = merged.Substituted(merged["palette"]);
}

std::string ThemeRecipe::Description() const {
    return Engine::ValueOf<std::string>(recipe["description"]);
}

void ThemeRecipe::Fill(MaterialSet& set, const Engine::Json& slots) {
    const MaterialSet::SlotList known = set.NamedSlots();
    for (const auto& [name, material] : slots.Members()) {
        const auto slot = std::ranges::find(known, name, &MaterialSet::Slot::name);
        // Fail must not return, since the next line writes through the slot found.
        if (slot == known.end()) file.Fail(fmt::format("a set has no slot \"{}\"", name));
        *slot->material = MaterialNamed(material);
    }
}

MaterialSet::Material ThemeRecipe::MaterialNamed(const Engine::Json& name) {
    const std::string key = name.AsString();
    // This adds a null entry for a new key; the reference stays valid because a map does not move
    // its elements.
    auto& material = materials[key];
    if (material) return material;
    if (!recipe["materials"].Has(key)) file.Fail(fmt::format("there is no material \"{}\"", key));
    material = Engine::Material::FromJson(recipe["materials"][key]);
    material->name = key;
    return material;
}

}  // namespace Vessa
