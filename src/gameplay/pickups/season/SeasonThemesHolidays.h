#pragma once

// The four themes that go their own way: Easter eggs in their painted shells, July 4th rockets that go up as
// fireworks, beach toys in bright plastic, and Valentine's balloons that float off instead of flying to the bar.

#include <optional>
#include <vector>

#include "engine/assets/Assets.h"
#include "gameplay/pickups/season/SeasonThemes.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Vessa {

class RocketPool;

/// The colours that beach toys come in.
const std::vector<Color>& BeachToyColors();

/// An egg, painted with one of its shells.
class SeasonCollectItemEgg final : public SeasonCollectItem {
public:
    static constexpr float pairSpread = 0.35f;  // m from the middle of a pair

    void Describe(Engine::Fields& fields) override;
    void SetDouble() override;

    Engine::Ref<Engine::Renderer> egg;
    std::vector<Engine::Asset<Engine::Material>> materials;
    bool materialSet = false;

private:
    void OnEnable() override;
};

/// Five eggs around a basket, each with a shell of its own.
class SeasonCollectPackEgg final : public SeasonPiecesPack {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Engine::Ref<Engine::Renderer>> eggs;
    std::vector<Engine::Asset<Engine::Material>> materials;
    bool materialSet = false;

private:
    void OnEnable() override;
};

/// A firework rocket, which goes up over the road when taken instead of flying to the bar.
class SeasonCollectItemJuly4 final : public SeasonCollectItem {
public:
    static constexpr float pairSpread = 0.25f;
    static constexpr float secondRocketAfter = 0.2f;
    static constexpr float barAfterLaunch = 0.666f;
    static constexpr float cameraOffAfterBar = 0.3f;

    void Describe(Engine::Fields& fields) override;
    void SetDouble() override;
    void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected) override;

    Engine::Ref<Engine::Renderer> rocket;
    /// The rocket of the pair's copy; none until the item is doubled.
    Engine::Ref<Engine::Renderer> rocket2;
    std::vector<Engine::Asset<Engine::Material>> materials;
    bool materialSet = false;
    Engine::Ref<RocketPool> rocketPool;

private:
    void OnEnable() override;
};

/// Five rockets around a crate, launched one after another once claimed.
class SeasonCollectPackJuly4 final : public SeasonCollectPack {
public:
    static constexpr int pieces = 5;
    static constexpr float rocketStep = 0.2f;
    static constexpr float itemHiddenAt = 1.666f;
    static constexpr float packGoneAt = 2.066f;

    void Describe(Engine::Fields& fields) override;
    void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected) override;

    std::vector<Engine::Ref<Engine::Renderer>> rockets;
    std::vector<Engine::Asset<Engine::Material>> materials;
    bool materialSet = false;
    Engine::Ref<RocketPool> rocketPool;

private:
    void OnEnable() override;
    void OnItemTransitionFinish();
    void OnCollectFinished();
};

/// One of several beach toys, in one of the seven colours.
class SeasonCollectItemBeachToy final : public SeasonCollectItem {
public:
    static constexpr float pairSpread = 0.2f;

    void Describe(Engine::Fields& fields) override;
    void SetDouble() override;

    /// Picks the toy the first time, and paints it.
    void SetCurrentToy();
    void ChangeColors();

    int currentToyIndex = -1;
    int currentToyColorIndex = -1;

private:
    void OnEnable() override { SetCurrentToy(); }
    /// The toys, under the single item even once it is doubled.
    [[nodiscard]] Engine::Ref<Engine::SceneObject> Toys() const { return originalItem ? originalItem : item; }
};

/// Five toys around a bucket, in neighbouring colours, or every other one, drawn again each time it shows.
class SeasonCollectPackBeachToy final : public SeasonPiecesPack {
public:
    void Describe(Engine::Fields& fields) override;
    void ChangeColors();

    std::vector<Engine::Ref<Engine::Renderer>> beachToys;

private:
    void OnEnable() override;
};

/// A heart balloon, or a pair of them; taken, they float away up the screen.
class SeasonCollectItemValentines final : public SeasonCollectItem {
public:
    static constexpr float secondBalloonAfter = 0.2f;
    static constexpr float barAfterLaunch = 0.666f;
    static constexpr float cameraOffAfterBar = 0.3f;

    void Describe(Engine::Fields& fields) override;
    void SetCurrentSingleItem();
    void SetDouble() override;
    void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected) override;

    std::vector<Engine::Ref<Engine::SceneObject>> singleItems;
    std::vector<Engine::Ref<Engine::SceneObject>> multipleItems;
    Engine::Ref<Engine::SceneObject> activeBalloon1;
    Engine::Ref<Engine::SceneObject> activeBalloon2;

private:
    void OnEnable() override { SetCurrentSingleItem(); }
};

/// Five balloons tied to a box, which float off one after another once claimed.
class SeasonCollectPackValentines final : public SeasonThemePack {
public:
    static constexpr float balloonStep = 0.1f;
    static constexpr float itemHiddenAt = 0.9f;
    static constexpr float cameraOffAt = 1.3f;

    void StartCollectAnimation(int itemsCount, int completedMilestones, int itemsCollected) override;
};

/// A balloon that floats 10 m up its parent's space in a second, and is gone.
class SeasonCollectBalloonValentines final : public Engine::Component {
public:
    static constexpr float rise = 10.0f;
    static constexpr float seconds = 1.0f;

    void Fly();

private:
    void OnAnimationFinished();

    Engine::Tween flight;
};

/// Sends a balloon off: it floats when it can, and is gone at once when it cannot.
void FlyBalloon(const Engine::Ref<Engine::SceneObject>& balloon);

}  // namespace Vessa
