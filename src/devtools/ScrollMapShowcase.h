#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class ScrollCamera;
class UIButton;
class UIWindow;

/// Wires the scene "ScrollMap": a sideways map of the worlds' islands under a scroll camera that a finger drags and
/// that snaps to each island. The title says which island the camera is gliding to or rests at; a button of the
/// interface opens a window, and while it is open the map stays put.
class ScrollMapShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Say(std::string_view words);
    [[nodiscard]] std::string NameOf(int point) const;

    Engine::Ref<ScrollCamera> scroll;
    Engine::Ref<UIButton> buttonOpen;
    Engine::Ref<UIWindow> window;
    Engine::Ref<Engine::Text> answer;
    /// The islands' names, one for each snap point.
    std::vector<std::string> names;
};

}  // namespace Vessa
