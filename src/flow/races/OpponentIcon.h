#pragma once

#include <string>

#include "flow/races/BallMarker.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The name tag over an opponent's ball, 1.6 m above it.
class OpponentIcon final : public BallMarker {
public:
    void Describe(Engine::Fields& fields) override;
    void SetDetails(VessaSphereModels vessaSphereModel, const std::string& playerName);

private:
    void Update() override;

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> nameBg;
    Engine::Ref<Engine::Text> nameLabel;
};

}  // namespace Vessa
