#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/RefField.h"

/// Shows an object to a developer in the inspector: every few frames its text and JSON forms, the JSON being each of
/// its components' listed fields.
class ObjectViewAsJson final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> objectToView;
    /// Every this many frames; 0 or below refreshes every frame.
    int refreshRate = 10;
    std::string objectStr;
    std::string objectJson;

    /// What the view shows of an object, made at once.
    void Refresh();

private:
    void Update() override;
};
