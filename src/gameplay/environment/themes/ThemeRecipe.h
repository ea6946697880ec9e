#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "gameplay/environment/themes/MaterialSet.h"

namespace Vessa {

/// A theme's file laid over the themes that it builds on, with its palette filled in.
class ThemeRecipe {
public:
    explicit ThemeRecipe(const Engine::Json& file);

    std::string Description() const;
    /// Each set's name, with the name of a material for each of its slots.
    std::vector<std::pair<std::string, Engine::Json>> Sets() const { return recipe["sets"].Members(); }
    /// Slots that name the same material share it.
    void Fill(MaterialSet& set, const Engine::Json& slots);

private:
    MaterialSet::Material MaterialNamed(const Engine::Json& name);

    Engine::Json file;
    Engine::Json recipe;
    std::map<std::string, MaterialSet::Material> materials;
};

}  // namespace Vessa
