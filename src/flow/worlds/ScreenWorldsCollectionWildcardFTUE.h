#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class UIButton;

/// The first wildcard, explained: it fills a locked world, and this one is free.
class ScreenWorldsCollectionWildcardFTUE final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onContinue) { OnContinue = std::move(onContinue); }

    Engine::Action<> OnContinue;
    Engine::Ref<UIButton> buttonContinue;
};

}  // namespace Vessa
