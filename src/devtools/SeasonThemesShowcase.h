#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class SeasonCollectItem;
class SeasonCollectPack;
class UISeasonIngameContainer;

/// Every season's item and pack side by side, under its theme's name and prize ball, taken one theme after another
/// so that each flight into the season's bar can be looked at. The seasons are the details assets it lists. A button
/// lays them out again with the items doubled, as they stand while the season's doubler runs, and back.
class SeasonThemesShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The themes whose item and pack have both been taken.
    [[nodiscard]] int Taken() const { return taken; }
    /// Takes the pairs away and lays them out afresh, their items single or doubled; the takes start over.
    void ShowDoubles(bool state);

private:
    struct Pair {
        std::string name;
        std::string prize;
        Engine::Ref<SeasonCollectItem> item;
        Engine::Ref<SeasonCollectPack> pack;
        Vector3 label;
    };

    void Start() override;
    void Update() override;
    void OnGui() override;
    void PlaceAll();
    void Place(const std::string& path, int index);
    void Take(Pair& pair, bool thePack);
    /// Removes a pair with whatever of it has gone up to the overlay camera.
    static void Discard(Pair& pair);

    std::vector<std::string> themes;
    Engine::Ref<Engine::Camera> eye;
    Engine::Ref<Engine::Camera> overlay;
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<UISeasonIngameContainer> bar;
    int columns = 3;
    Vector2 spacing{4.0f, 4.6f};   // m between the pairs, across and away
    float firstTakenAfter = 2.5f;  // s
    float takenEvery = 1.6f;       // s from one theme to the next; its pack goes half way
    bool doubles = false;

    std::vector<Pair> pairs;
    float clock = 0.0f;
    int steps = 0;
    int taken = 0;
    int itemsOnBar = 0;
};

}  // namespace Vessa
