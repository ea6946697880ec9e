#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// The big "3", "2", "1", "GO!" before a race: each word rises, swells and fades as its owner runs it from 0 to 1.
class GameStartCountdown final : public Engine::Component {
public:
    /// The word's opacity at that point of its animation: it flashes in, holds, and fades over the last tenth.
    [[nodiscard]] static float AlphaAt(float value);

    void SetText(std::string_view text);
    void SetTransition(float value);

private:
    void Awake() override;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Text> label;
};

}  // namespace Vessa
