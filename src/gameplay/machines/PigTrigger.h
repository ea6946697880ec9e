#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Vessa {

class PigPresenter;

/// Sits on the piggy bank's animated, breakable object and passes what happens there on to its presenter.
class PigTrigger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void IdleStarted();
    void PostSplit(const std::vector<Engine::Ref<Engine::SceneObject>>& pieces);

    Engine::Ref<PigPresenter> pigPresenter;
};

}  // namespace Vessa
