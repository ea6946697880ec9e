/*
 * Treats a theme's differently typed material sets as one table, so that loading, checking,
 * comparing, copying and listing are each a single loop. `setFields` pairs a set's name with
 * functions that read or create it through the common `MaterialSet` base. `FromJson` looks a name
 * up there to find the set that the recipe fills, and the theme's other methods walk the table and
 * allow for sets that are null. The loaders at the end turn a theme's name or number into an asset
 * path.
 */
#include "gameplay/environment/themes/LevelTheme.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/render/Material.h"
#include "gameplay/environment/themes/ThemeRecipe.h"

namespace Vessa {
namespace {

/// One of a theme's sets, with its class taken out.
struct SetField {
    // The key that a theme's file must use for the set, and the name shown in reports.
    std::string_view name;
    // Fixed sets are left out of comparisons, and out of the material and texture lists on
    // request.
    bool isFixed;
    // Null when the theme lacks the set; the theme keeps ownership.
    MaterialSet* (*get)(const LevelTheme& theme);
    // Replaces whatever set the theme holds there with a new default one, so callers that want to
    // keep the old set test `get` first.
    MaterialSet& (*create)(LevelTheme& theme);
};

// Lets the table below say `fixed` in place of a bare `true`.
constexpr bool fixed = true;

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers, which lets the whole table be built at compile time.
template <auto member>
constexpr SetField FieldOf(std::string_view name, bool isFixed = false) {
    return {name, isFixed, [](const LevelTheme& theme) -> MaterialSet* { return (theme.*member).get(); },
            [](LevelTheme& theme) -> MaterialSet& {
                auto& set = theme.*member;
                // `decltype` recovers the member's own class, so a pipe field gets a
                // `MaterialsPipe` even though callers see only the base.
                set = std::remove_reference_t<decltype(*set)>::CreateDefaultInstance(nullptr);
                return *set;
            }};
}

// A set missing from this table would be rejected by `FromJson` and passed over by the validity
// check, the copy and the comparison, so a new member of `LevelTheme` needs an entry here. The
// order is also the order in which materials are gathered.
constexpr std::array setFields{
    FieldOf<&LevelTheme::terrainNormal>("terrainNormal"),
    FieldOf<&LevelTheme::terrainRamp>("terrainRamp"),
    FieldOf<&LevelTheme::terrainArrows>("terrainArrows"),
    FieldOf<&LevelTheme::terrainSideArrows>("terrainSideArrows"),
    FieldOf<&LevelTheme::terrainTemporary>("terrainTemporary"),
    FieldOf<&LevelTheme::terrainSlippery>("terrainSlippery"),
    FieldOf<&LevelTheme::pipe>("pipe"),
    FieldOf<&LevelTheme::speedBump>("speedBump"),
    FieldOf<&LevelTheme::roadblock>("roadblock"),
    FieldOf<&LevelTheme::spawnpoint>("spawnpoint"),
    FieldOf<&LevelTheme::hingePlatform>("hingePlatform"),
    FieldOf<&LevelTheme::balancePlatform>("balancePlatform"),
    FieldOf<&LevelTheme::movingPlatform>("movingPlatform"),
    FieldOf<&LevelTheme::sawblade>("sawblade"),
    FieldOf<&LevelTheme::hammer>("hammer"),
    FieldOf<&LevelTheme::propeller>("propeller"),
    FieldOf<&LevelTheme::roller>("roller"),
    FieldOf<&LevelTheme::conveyor>("conveyor"),
    FieldOf<&LevelTheme::trampoline>("trampoline"),
    FieldOf<&LevelTheme::springBumper>("springBumper"),
    FieldOf<&LevelTheme::pushBumper>("pushBumper"),
    FieldOf<&LevelTheme::movingPushBumper>("movingPushBumper"),
    FieldOf<&LevelTheme::spike>("spike"),
    FieldOf<&LevelTheme::movingSpike>("movingSpike"),
    FieldOf<&LevelTheme::fixedBox>("fixedBox"),
    FieldOf<&LevelTheme::movingBox>("movingBox"),
    FieldOf<&LevelTheme::fan>("fan"),
    FieldOf<&LevelTheme::pushBall>("pushBall"),
    FieldOf<&LevelTheme::pushBox>("pushBox"),
    FieldOf<&LevelTheme::pushSmallBox>("pushSmallBox"),
    FieldOf<&LevelTheme::explosiveMine>("explosiveMine"),
    FieldOf<&LevelTheme::objectSpawner>("objectSpawner"),
    FieldOf<&LevelTheme::objectSpawnerBall>("objectSpawnerBall"),
    FieldOf<&LevelTheme::objectSpawnerBox>("objectSpawnerBox"),
    FieldOf<&LevelTheme::objectSpawnerExplosiveMine>("objectSpawnerExplosiveMine"),
    FieldOf<&LevelTheme::projectileSpawner>("projectileSpawner"),
    FieldOf<&LevelTheme::projectileSpawnerProjectile>("projectileSpawnerProjectile"),
    FieldOf<&LevelTheme::coin>("coin"),
    FieldOf<&LevelTheme::terrainBonus>("terrainBonus", fixed),
    FieldOf<&LevelTheme::terrainBonusNew>("terrainBonusNew", fixed),
    FieldOf<&LevelTheme::terrainRaceSimple>("terrainRaceSimple", fixed),
    FieldOf<&LevelTheme::terrainRaceStripes>("terrainRaceStripes", fixed),
    FieldOf<&LevelTheme::terrainCheckers>("terrainCheckers", fixed),
    FieldOf<&LevelTheme::terrainRaceCorner>("terrainRaceCorner", fixed),
    FieldOf<&LevelTheme::terrainTest2>("terrainTest2", fixed),
};

/// Lists the sets that `isListed` picks: the terrains first, the test terrain leading the fixed ones.
const std::vector<std::string>& Report(const LevelTheme& theme, std::vector<std::string>& lines,
                                       bool (*isListed)(const MaterialSet*)) {
    // Sorted as a copy, because the table itself is constant and its order serves the other
    // methods.
    auto fields = setFields;
    std::ranges::stable_sort(fields, {}, [](const SetField& field) {
        // False sorts before true, so `terrainNormal` and `terrainTest2` get (false, false),
        // `terrainBonus` (false, true) and `pipe` (true, false). The stable sort keeps table order
        // among equals, which puts `terrainTest2` after the ordinary terrains and before the other
        // fixed ones.
        return std::pair(!field.name.starts_with("terrain"), field.isFixed && field.name != "terrainTest2");
    });
    // The lines live in the theme, so the next report of the same kind overwrites what an earlier
    // caller still refers to.
    lines.clear();
    for (const SetField& field : fields) {
        if (isListed(field.get(theme))) lines.push_back(fmt::format(" - {}", field.name));
    }
    return lines;
}

}  // namespace

Engine::Asset<LevelTheme> LevelTheme::FromJson(const Engine::Json& json) {
    ThemeRecipe recipe(json);
    auto theme = std::make_shared<LevelTheme>();
    theme->description = recipe.Description();
    // Sets that the recipe does not name stay null, and `IsValid` is then false.
    for (const auto& [name, slots] : recipe.Sets()) {
        const auto* field = std::ranges::find(setFields, name, &SetField::name);
        // `field` is dereferenced just below, so this relies on `Fail` not returning.
        if (field == setFields.end()) json.Fail(fmt::format("there is no material set \"{}\"", name));
        // The set is created with its defaults before the recipe's slots are written into it.
        recipe.Fill(field->create(*theme), slots);
    }
    return theme;
}

bool LevelTheme::IsValid() const {
    return std::ranges::all_of(setFields, [this](const SetField& field) { return field.get(*this) != nullptr; });
}

void LevelTheme::CopyFrom(const LevelTheme& other) {
    description = other.description;
    for (const SetField& field : setFields) {
        const MaterialSet* source = field.get(other);
        // A set that the other theme lacks is left as it is here, not removed.
        if (!source) continue;
        // A set already present is written in place, so anything else holding that same set sees
        // the new materials; a missing one is created first.
        MaterialSet* own = field.get(*this);
        (own ? *own : field.create(*this)).CopyFrom(*source);
    }
}

bool LevelTheme::IsSameAs(const LevelTheme& other) const {
    return std::ranges::all_of(setFields, [&](const SetField& field) {
        const MaterialSet* own = field.get(*this);
        const MaterialSet* theirs = field.get(other);
        // The pointer test accepts a shared set and also two missing ones. A set that only one
        // theme has makes them differ.
        return field.isFixed || own == theirs || (own && theirs && own->IsSameAs(*theirs));
    });
}

const std::vector<std::string>& LevelTheme::GetInvalidMaterials() {
    // The null test has to come first, and it is what lists a missing set as invalid.
    return Report(*this, invalidMaterials, [](const MaterialSet* set) { return !set || !set->IsValid(); });
}

const std::vector<std::string>& LevelTheme::GetMaterialsThatContainDefault() {
    // Missing sets are not listed here, since they have no slots to hold a placeholder.
    return Report(*this, haveDefaultMaterials,
                  [](const MaterialSet* set) { return set && set->ContainsDefaultMaterials(); });
}

// Walks the table and logs each set and material as it goes. A material used in several slots is
// returned once for each, so the list may hold duplicates.
MaterialSet::Materials LevelTheme::GetAllMaterialsUsingReflection(bool skipFixedMaterials) const {
    MaterialSet::Materials materials;
    for (const SetField& field : setFields) {
        MaterialSet* set = field.get(*this);
        if (!set || (skipFixedMaterials && field.isFixed)) continue;
        // A set is written inside its theme's file and has no name of its own: the line names the theme instead.
        Engine::Log::Info(" ({}) {} = {}", Engine::TypeName(typeid(*set)), field.name, description);
        for (const auto& [slot, material] : set->NamedSlots()) {
            // Each slot points at the set's own reference, which may be empty; empty ones are
            // neither logged nor returned.
            if (!*material) continue;
            Engine::Log::Info("   -   (Engine::Material) {}  = {}", slot, (*material)->name);
            materials.push_back(*material);
        }
    }
    return materials;
}

// Built on the material list, so it writes the same log lines and repeats a texture that several
// materials or properties share. Properties with no texture are skipped.
std::vector<Engine::Asset<Engine::Texture>> LevelTheme::GetAllTexturesUsingReflection(bool skipFixedMaterials) const {
    std::vector<Engine::Asset<Engine::Texture>> textures;
    for (const auto& material : GetAllMaterialsUsingReflection(skipFixedMaterials)) {
        for (const auto& property : material->TexturePropertyNames()) {
            if (auto texture = material->GetTexture(property)) textures.push_back(std::move(texture));
        }
    }
    return textures;
}

}  // namespace Vessa

Engine::Asset<Vessa::LevelTheme> ResourceHandler::LoadLevelTheme(std::string_view name) {
    // The name "03" gives "LevelThemes/LevelTheme_03".
    return Engine::Assets::TryLoad<Vessa::LevelTheme>(fmt::format("LevelThemes/LevelTheme_{}", name));
}

Engine::Asset<Vessa::LevelTheme> ResourceHandler::LoadLevelTheme(int themeNumber) {
    // Pads to at least two digits: 3 becomes "03", 12 stays "12" and 123 stays "123".
    return LoadLevelTheme(fmt::format("{:02}", themeNumber));
}
