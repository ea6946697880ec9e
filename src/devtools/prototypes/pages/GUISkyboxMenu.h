#pragma once

#include <string>
#include <vector>

#include "engine/gui/Gui.h"
#include "engine/render/Material.h"
#include "engine/render/Skybox.h"
#include "engine/scene/Component.h"

/// The sky page: the same skies with their pictures treated four ways, the original and three resampled ones, one at
/// a time on the skybox of its object. A row of buttons picks the treatment, and the button of the one shown steps to
/// the next sky; a label tells the picture's format and filtering, and a button at the foot cycles the filter.
class GUISkyboxMenu final : public Engine::Component {
public:
    enum class SkyboxType { original = 0, mitchell = 1, bilinear = 2, mitchell_high_compression = 3 };

    void Describe(Engine::Fields& fields) override;

    /// Puts entry `materialIndex` of the list of the current type on the skybox, starting again from 0 past the end
    /// of the original list.
    void SetMaterial();
    /// What a press of the row's button `type` does.
    void PressType(SkyboxType type);
    /// What a press of "filterMode" does: the shown picture reads by the next filter, unless it is the original.
    void CycleFilter();

    std::vector<Engine::Asset<Engine::Material>> originalMaterials;
    std::vector<Engine::Asset<Engine::Material>> firstComparison;
    std::vector<Engine::Asset<Engine::Material>> secondComparison;
    std::vector<Engine::Asset<Engine::Material>> thirdComparison;
    Engine::Gui::Style labelStyle;
    Engine::Ref<Engine::Skybox> Skybox;
    int materialIndex = 0;
    SkyboxType currentSkyboxType = SkyboxType::original;
    std::string message;

private:
    void Start() override;
    void OnGui() override;

    [[nodiscard]] const std::vector<Engine::Asset<Engine::Material>>& CurrentList() const;
    [[nodiscard]] std::shared_ptr<Engine::Texture> ShownTexture() const;
};
