#pragma once

#include <vector>

#include "gameplay/tutorials/SwipeCounter.h"
#include "gameplay/tutorials/TutorialBehaviour.h"

namespace Vessa {

class CollectableContainer;

/// A lesson that only points the way: it shows as the ball enters its zone and, while the ball stays inside, whenever
/// the camera looks the way the lesson is about; it hides when the ball leaves or the camera turns away. It leaves the
/// ball to the player, and counts the player's swipes to change its caption as they are made.
class HintTutorial : public TutorialBehaviour {
public:
    [[nodiscard]] bool IsInsideZone() const { return isInsideTutorialZone; }
    [[nodiscard]] int Swipes() const { return swipes.Count(); }

protected:
    /// A swipe of the hand across the screen, between points in shares of the screen from its lower left.
    struct Swipe {
        float seconds;
        Vector2 from;
        Vector2 to;
    };
    struct Lesson {
        Swipe swipe;
        float captionBackground = 1.0f / 3.0f;
        bool countsSwipes = true;
    };

    explicit HintTutorial(const Lesson& lesson) : lesson(lesson) {}

    /// Whether it is to show while the ball is in the zone.
    virtual bool ShowCondition() const = 0;
    /// The caption to show after that many swipes, given the one on show (empty when it has just shown).
    virtual std::string_view Caption(int swipeCount, std::string_view shown) const = 0;
    virtual void StartGesture();

    /// How nearly the camera looks along that direction, from -1 to 1: the camera's forward direction flattened onto
    /// the ground, against the direction flattened too or as it stands.
    static float Facing(Vector3 direction, bool flatten);
    /// The level's coin places that lie within that reach of the zone's volume; none before the level is handed over.
    std::vector<Engine::Ref<CollectableContainer>> ContainersInZone(float reach) const;

    const Lesson lesson;

private:
    void Update() override;
    void OnZoneEnter() override;
    void OnZoneExit() override;
    void Show();
    void Hide();
    void ShowCaption();

    bool isInsideTutorialZone = false;
    SwipeCounter swipes;
    std::string caption;
};

}  // namespace Vessa
