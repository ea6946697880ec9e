/*
 * Draws an immediate-mode page that compares skies across four parallel material lists. One index
 * is shared by the lists, so changing the treatment keeps the same sky. Button presses change the
 * type or the index and then go through SetMaterial, which checks the entry before it touches the
 * skybox. The label and the filter button both work on the texture that ShownTexture finds.
 */
#include "devtools/prototypes/pages/GUISkyboxMenu.h"

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(GUISkyboxMenu);

namespace {

using Engine::Texture;

// Has to match the number of SkyboxType values, which run from 0 without gaps, because OnGui casts
// the loop counter to the enum.
constexpr int typeCount = 4;
constexpr float labelFontSize = 50;

}  // namespace

void GUISkyboxMenu::Describe(Engine::Fields& fields) {
    fields("originalMaterials", originalMaterials)("firstComparison", firstComparison)(
        "secondComparison", secondComparison)("thirdComparison", thirdComparison)("labelStyle", labelStyle);
    fields("Skybox", Skybox)("materialIndex", materialIndex)("currentSkyboxType", currentSkyboxType)("message",
                                                                                                     message);
}

void GUISkyboxMenu::Start() {
    // Replaces whatever the Skybox field held before, so the page works on the skybox of its own
    // object.
    Skybox = GetComponent<Engine::Skybox>();
    SetMaterial();
}

const std::vector<Engine::Asset<Engine::Material>>& GUISkyboxMenu::CurrentList() const {
    switch (currentSkyboxType) {
        case SkyboxType::original: break;
        case SkyboxType::mitchell: return firstComparison;
        case SkyboxType::bilinear: return secondComparison;
        case SkyboxType::mitchell_high_compression: return thirdComparison;
    }
    // Reached for the original type, and also for a number outside the enum, so the function
    // returns a valid list in either case.
    return originalMaterials;
}

void GUISkyboxMenu::SetMaterial() {
    // The original list alone sets the range. With three originals, index 2 stepped to 3 becomes
    // 0, even if a comparison list is longer; a negative index also becomes 0. An empty original
    // list leaves index 0, which the check below then tests.
    if (materialIndex >= static_cast<int>(originalMaterials.size()) || materialIndex < 0) materialIndex = 0;
    const auto& list = CurrentList();
    // A comparison list shorter than the original one keeps the sky that is shown.
    if (materialIndex >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(materialIndex)]) {
        Engine::Log::Warning("The sky page's list {} has no material {}; the sky stays as it is",
                             Engine::EnumName(currentSkyboxType), materialIndex);
        return;
    }
    if (Skybox) Skybox->material = list[static_cast<std::size_t>(materialIndex)];
}

void GUISkyboxMenu::PressType(SkyboxType type) {
    if (type == currentSkyboxType) {
        ++materialIndex;
    } else {
        // The index is kept, so the same sky appears in the new treatment. The type stays switched
        // even when SetMaterial finds no entry, and the label then names the new type over the old
        // sky.
        currentSkyboxType = type;
    }
    SetMaterial();
}

std::shared_ptr<Texture> GUISkyboxMenu::ShownTexture() const {
    // A non-null result therefore means that Skybox and its material exist, which OnGui relies on
    // when it reads the material's name.
    if (currentSkyboxType == SkyboxType::original || !Skybox || !Skybox->material) return nullptr;
    return Skybox->material->MainTexture();
}

void GUISkyboxMenu::CycleFilter() {
    const std::shared_ptr<Texture> texture = ShownTexture();
    if (!texture) return;
    // The order is Point, Trilinear, Bilinear and back to Point. The filter is written to the
    // texture object itself, not to a setting of this page.
    switch (texture->filter) {
        case Texture::Filter::Point: texture->filter = Texture::Filter::Trilinear; break;
        case Texture::Filter::Trilinear: texture->filter = Texture::Filter::Bilinear; break;
        case Texture::Filter::Bilinear: texture->filter = Texture::Filter::Point; break;
    }
}

void GUISkyboxMenu::OnGui() {
    namespace Gui = Engine::Gui;
    const Vector2Int screen = Engine::Screen::Size();
    // Integer division drops the remainder: a width of 1083 gives w 216, h 43.2 and gap 14.4. The
    // fourth button then starts at 691.2 and ends at 907.2, so the row fits the screen.
    const float w = static_cast<float>(screen.x / 5);
    const float h = w / 5;
    const float gap = w / 15;
    for (int k = 0; k < typeCount; ++k) {
        const auto type = static_cast<SkyboxType>(k);
        const float x = static_cast<float>(k) * (w + gap);
        if (Gui::Button({x, 10, w, h}, Engine::EnumName(type))) PressType(type);
    }

    labelStyle.fontSize = labelFontSize;
    // Without a material the message keeps its last text. The longer text below replaces the plain
    // name when a comparison texture is shown.
    if (Skybox && Skybox->material) message = Skybox->material->name;
    if (const std::shared_ptr<Texture> texture = ShownTexture()) {
        message =
            fmt::format("{}\n{}\n{}\n aniso:{}\n filterMode:{}", Skybox->material->name, texture->name,
                        Engine::EnumName(texture->cardFormat), texture->anisoLevel, Engine::EnumName(texture->filter));
    }
    Gui::Label({gap, 2 * h, static_cast<float>(screen.x) - 2 * gap, h},
               fmt::format("{}\n{}", Engine::EnumName(currentSkyboxType), message), labelStyle);

    // Drawn after the label, so a press here shows in the label's text from the next pass, while a
    // press in the row above already counts in this one.
    if (Gui::Button({0, static_cast<float>(screen.y) - h, w, h}, "filterMode")) CycleFilter();
}
