#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Material;
class Renderer;
}  // namespace Engine

namespace Vessa {
class Level;
class LevelThemeEdit;
class LTHelperLevelPart;
}  // namespace Vessa

/// Edits a level theme on a course: pick a course object's renderer and a slot, put a material of the palette on it,
/// and its helper writes it into the theme, so that every object of the kind wears it at once. The camera looks at the
/// picked object.
class ThemeEditorScene final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::string course = "obstacles_themeKinds";
    int theme = 0;
    Engine::Ref<Engine::Camera> camera;

private:
    /// One slot of one renderer of a course object that has a helper.
    struct Part {
        Engine::Ref<Vessa::LTHelperLevelPart> helper;
        Engine::Ref<Engine::Renderer> renderer;
        int slot = 0;
        std::string kind;
        std::string label;
    };

    void Start() override;
    void OnGui() override;
    void OnLoaded();
    void ListParts();
    void Paint(const Engine::Asset<Engine::Material>& material);
    void PickKind(const std::string& kind);
    void Step(int by);
    /// The camera shows the course object of the picked part.
    void LookAtPicked();
    /// How many renderer slots of the level show the material.
    int Wearing(const Engine::Asset<Engine::Material>& material) const;
    /// The editor's flat sky on or off; off gives the scene its own sky back.
    void SetFlatSky(bool state);

    Engine::Ref<Vessa::Level> level;
    Engine::Ref<Vessa::LevelThemeEdit> edit;
    std::vector<Part> parts;
    std::vector<std::string> kinds;
    size_t picked = 0;
    std::vector<Engine::Asset<Engine::Material>> palette;
    Engine::Asset<Engine::Material> lastPainted;
    Engine::Asset<Engine::Material> sceneSky;
    Color sceneAmbient;
};
