#pragma once

#include "flow/finish/ScreenFinish.h"

namespace Vessa {

/// The portal run's finish: the portals gone through, and a chest for all nine.
class ScreenFinishPortals final : public ScreenFinish {
public:
    static constexpr int allPortals = 9;

    void Describe(Engine::Fields& fields) override;
    using ScreenFinish::Show;
    void Show(bool instant) override;
    using ScreenFinish::SetDetails;
    void SetDetails(int levelID, int items, int multiplier, int portals);

private:
    Engine::Ref<Engine::Text> portalsLabel;
    Engine::Ref<Engine::SceneObject> rewardPortals;
    Engine::Ref<Engine::SceneObject> rewardChest;
};

}  // namespace Vessa
