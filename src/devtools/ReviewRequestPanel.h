#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// The two facts kept about asking for a store review, on the scene "Services": whether it was asked in this version
/// of the game and how many times, with a button that marks it asked and one that counts one more request.
class ReviewRequestPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Report();

    Engine::Ref<UIButton> mark;
    Engine::Ref<UIButton> count;
    Engine::Ref<Engine::Text> facts;
};

}  // namespace Vessa
