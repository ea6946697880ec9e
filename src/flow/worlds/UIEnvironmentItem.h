#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {
class UIButton;
}  // namespace Vessa

/// A world to wear, as a card of a list: its picture, and the one way on that fits it: selected, to select, to buy
/// (and, until tried, to try). Each button answers with the world's id.
class UIEnvironmentItem final : public Vessa::UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<int> onSelect, Engine::Action<int> onBuy, Engine::Action<int> onTry);
    void HideDetails();
    void SetSeleted();
    void SetSelectable();
    /// The price, with buying open only to one who has the coins; a world tried already reads as selected.
    void SetBuyable(int coins, bool haveCoins, bool isTried);

    [[nodiscard]] int Environment() const { return environment; }

private:
    void OnButtonSelect();
    void OnButtonBuy();
    void OnButtonTry();

    int environment = 0;
    Engine::Ref<Engine::Image> preview;
    Engine::Ref<Engine::Image> gradient;
    Engine::Ref<Engine::Text> labelSelected;
    Engine::Ref<Engine::Text> labelSelect;
    Engine::Ref<Engine::Text> labelCoins;
    Engine::Ref<Engine::Text> labelTry;
    Engine::Ref<Vessa::UIButton> buttonSelect;
    Engine::Ref<Vessa::UIButton> buttonBuy;
    Engine::Ref<Vessa::UIButton> buttonTry;
    Engine::Action<int> OnSelect;
    Engine::Action<int> OnBuy;
    Engine::Action<int> OnTry;
};
