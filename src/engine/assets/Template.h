#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A tree of objects that is kept outside the scene, asleep, to be copied into it. docs/content.md gives the format.
class Template {
public:
    /// Takes a tree out of the scene and keeps it as a template.
    explicit Template(SceneObject& tree);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    static Asset<Template> FromJson(const Json& json);
    static Asset<Template> FromPath(std::string_view path);

    [[nodiscard]] SceneObject& Root() const { return *root; }

    SceneObject& Instantiate(Transform* parent = nullptr) const { return Engine::Instantiate(*root, parent); }

private:
    Ref<SceneObject> root;
};

/// Loads the template at `path` and copies it into the scene. Throws `DataError` when it is missing or broken.
SceneObject& Instantiate(std::string_view path, Transform* parent = nullptr);

}  // namespace Engine
