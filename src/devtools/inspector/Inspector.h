#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Stands in for the scene editor while the game runs with --editor: F12 opens it over everything. It walks the scene's
/// objects, shows each component's listed fields and edits the plain ones, and calls the operations that a component
/// names.
class Inspector final : public Engine::Component {
public:
    static Inspector& Create();

    bool isOpen = false;

private:
    void OnGui() override;
    void DrawComponent(Engine::Component& component);

    Engine::Ref<Engine::SceneObject> selected;
    /// What is being typed into a field, by the field's place, until it reads as a value.
    std::vector<std::pair<std::string, std::string>> edits;
};
