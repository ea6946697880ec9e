#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Vessa {

/// The portal run's bar: how many of the course's nine portals the ball has gone through.
class LevelProgressDisplayPortals final : public UIItem {
public:
    static constexpr int portals = 9;

    void Describe(Engine::Fields& fields) override;
    void SetLabel(std::string_view label, Color color);
    void ResetProgress();
    void SetProgress(int reached) { progress = static_cast<float>(reached) / portals; }
    [[nodiscard]] float ShownProgress() const;

    float progress = 0.0f;

private:
    void Update() override;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;
};

}  // namespace Vessa
