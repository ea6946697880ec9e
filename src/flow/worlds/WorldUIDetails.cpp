/*
 * Supplies a world's display name and its item colours. The colours live as a component on a
 * template named after the world, which is instantiated just long enough to read them.
 */
#include "flow/worlds/WorldUIDetails.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Enum.h"

namespace Vessa {

REGISTER_COMPONENT(WorldUIDetails);

void WorldUIDetails::Describe(Engine::Fields& fields) {
    fields("colorItemBg", colors.colorItemBg)("colorItemFg", colors.colorItemFg);
}

std::string WorldDisplayName(WorldName world) {
    if (world == WorldName::Default) return "SKY";
    std::string name = Engine::EnumName(world);
    // std::toupper is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

}  // namespace Vessa

namespace ResourceHandler {

Vessa::WorldUIDetails::Colors LoadWorldUIDetails(Vessa::WorldName worldName) {
    Vessa::WorldUIDetails::Colors details;
    const std::string path =
        fmt::format("Prefabs/_UI/WorldsCollection/UIDetails/WorldUIDetails_{}", Engine::EnumName(worldName));
    const Engine::Asset<Engine::Template> asset = Engine::Assets::TryLoad<Engine::Template>(path);
    if (!asset) {
        Engine::Log::Error("No colours for the world at {}", path);
        return details;
    }
    Engine::SceneObject& instance = asset->Instantiate();
    // The colours are copied out before the instance that holds them is destroyed. An instance
    // without the component leaves the defaults, with no log entry.
    if (const auto found = instance.GetComponent<Vessa::WorldUIDetails>()) details = found->colors;
    Engine::Destroy(instance);
    return details;
}

}  // namespace ResourceHandler
