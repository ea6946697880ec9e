#pragma once

#include <string>

#include "gameplay/ball/labels/SphereLabel.h"

namespace Engine {
class Text;
}

namespace Vessa {

/// The name over an opponent's or a ghost's ball.
class PlayerNameSphereDisplay final : public SphereLabel {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Text> nameLabel;
    std::string playerName = "PlayerName";

private:
    void Refresh() override;
};

}  // namespace Vessa
