#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// A stand-in ball under the skip drone. While the drone holds the real ball it sits on it, and its four grip points
/// are where the drone's feet take hold.
class SkipDroneDummySphere final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Transform> legAnchor1;
    Engine::Ref<Engine::Transform> legAnchor2;
    Engine::Ref<Engine::Transform> legAnchor3;
    Engine::Ref<Engine::Transform> legAnchor4;
};

}  // namespace Vessa
