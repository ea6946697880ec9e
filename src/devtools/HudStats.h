#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}

/// A small report of what the scene holds: objects active and not, renderers with their vertices and faces, colliders
/// by kind and rigid bodies. It counts a second after it starts and again on every press of its button.
class HudStats final : public Engine::Component {
public:
    static inline bool refresh = false;
    static constexpr int ignoredLayer = 4;

    void RefreshStats();
    [[nodiscard]] std::string StringStats() const;
    [[nodiscard]] static bool IsIgnored(const Engine::Transform& transform);
    [[nodiscard]] int Count(const std::string& name) const;

private:
    static constexpr float firstCountSeconds = 1.0f;

    void Start() override;
    void Update() override;
    // The report and its button are drawn by the developers' GUI, as the debug menu's panels are, not as a canvas
    // text with a button of the scene: the GUI takes its clicks without an event system, so the scene needs none, and
    // the button is not drawn while a count runs.
    void OnGui() override;

    std::map<std::string, int> stats;
    std::string text;
    bool counting = false;
};

/// A holder of helpers that a scene keeps while it is edited: it removes itself, and all under it, as soon as it is
/// made.
class HudParent final : public Engine::Component {
private:
    void Awake() override;
    void Start() override;
};
