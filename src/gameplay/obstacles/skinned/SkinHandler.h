#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Keeps the one skin that an obstacle wears: a template loaded under the obstacle's object by its name. A skin that
/// is already shown is kept, and only put back on the obstacles' layer.
class SkinHandler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the skin named `skinName`, loading it when another one, or none, is shown. Without such a template the
    /// obstacle is left bare.
    void UpdateSkin();
    /// Takes the skin away: at once, or at the end of the frame.
    void DestroySkin(bool immediate);

    std::string skinName;
    Engine::Ref<Engine::SceneObject> loadedSkin;
};

}  // namespace Vessa

namespace ResourceHandler {

/// A new instance of a skin template, named after it; empty when there is no such skin.
Engine::Ref<Engine::SceneObject> LoadSkinableItemSkin(std::string_view skinName);

}  // namespace ResourceHandler
