#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Vessa {

class EnvironmentPortal;
class Gameplay;

/// For a practice course with portals placed by hand: sets the first portal's world behind it, opens the portals in
/// the order of their numbers, and opens the next one as each is crossed forwards.
class HandPlacedPortals final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Begin();
    void OpenNext();

    std::vector<Engine::Ref<EnvironmentPortal>> portals;
    int opened = 0;
};

}  // namespace Vessa
