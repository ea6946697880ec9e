#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The scene's ambient light, fog and sky. A camera reads them after its `OnPreRender`.
struct RenderSettings {
    static RenderSettings& Current();

    void Describe(Fields& fields);

    Color ambientLight = Color::Hex(0x949EB8);
    bool fog = false;
    Color fogColor = Color::Hex(0xBFE6FF);
    /// Fog grows evenly between these distances.
    float fogStartDistance = 60.0f;
    float fogEndDistance = 300.0f;
    Asset<Material> skybox;
    /// How far ahead of a camera shadows reach, in metres. Less makes them sharper.
    float shadowDistance = 38.0f;
};

/// Makes its settings the current ones when it is enabled: the way for a template to set them.
class Atmosphere final : public Component {
public:
    void Describe(Fields& fields) override { settings.Describe(fields); }

private:
    void OnEnable() override { RenderSettings::Current() = settings; }

    RenderSettings settings;
};

}  // namespace Engine
