#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "progress/economy/MatchThreeUserData.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// What a locker of the match-three game holds: a coin, a ticket, a skip ticket or the prize ball, rocking gently in
/// front of a disc of its kind's colour.
class UIMatchThreeItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetActivePrize(MatchThreeUserData::PrizeType prize);
    void ShowHighlight(bool state);

    /// The colour of a kind's disc.
    [[nodiscard]] static Color HighlightColor(MatchThreeUserData::PrizeType prize);

private:
    void Update() override;

    Engine::Ref<Engine::SceneObject> prizeBall;
    Engine::Ref<Engine::SceneObject> prizeCoin;
    Engine::Ref<Engine::SceneObject> prizeTicket;
    Engine::Ref<Engine::SceneObject> prizeRVTicket;
    Engine::Ref<Engine::SceneObject> activePrize;
    Engine::Ref<Engine::Transform> rotateThis;
    Engine::Ref<Engine::Renderer> highlightBg;
    Engine::Asset<Engine::Material> highlightBgMaterial;
    Color highlightBgMaterialColor = Color::black;
};

}  // namespace Vessa
