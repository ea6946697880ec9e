#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class UIButton;

/// A page of words over the collection: how the collection works, or the news of a new season.
class ScreenWorldsCollectionInfo final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onExit) { OnExit = std::move(onExit); }

    Engine::Action<> OnExit;
    Engine::Ref<UIButton> buttonExit;
};

}  // namespace Vessa
