#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/gui/NamedActions.h"
#include "engine/scene/Component.h"
#include "flow/worlds/WorldUIDetails.h"
#include "progress/worlds/WorldName.h"

// Pages on which artists look at the interface's art without playing: the piggy bank's floor, the worlds collection
// filled from its tables with its 3D cards, and the motions of a card, alone and six together. Their toggles are set
// in the inspector (--editor, F12); each is read and cleared every frame, and the motions are also its named actions.

namespace Vessa {
class ScreenWorldsCollectionItem;
class UIPachinkoPiggy;
class WorldsCard;
}  // namespace Vessa

/// Shows the floor that the piggy bank's view keeps hidden until a pachinko board needs it.
class PigTester final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Vessa::UIPachinkoPiggy> uiPrefab;

private:
    void Start() override;
};

/// Fills a worlds-collection layout and two columns of 3D world cards from the collection's tables, every frame while
/// `doRefresh` is set. The game holds the tables and pictures of its current collection (the second) alone, so any
/// other `season` shows those too, and says so once.
class WorldsCardsPackTest final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The items, then the side column, then the 3D cards, which are made again only when they no longer match.
    void Refresh();

    int season = 1;
    bool showCollectionView = false;
    bool doRefresh = false;
    Engine::Ref<Engine::SceneObject> collectionView;
    Engine::Ref<Engine::RectTransform> collectionItemsContainer;
    Engine::Ref<Engine::RectTransform> cardsSideItemsContainer;
    Engine::Ref<Engine::Transform> cards3DContainer;

    std::vector<Engine::Ref<Vessa::ScreenWorldsCollectionItem>> collectionItems;
    std::vector<Engine::Ref<Vessa::ScreenWorldsCollectionItem>> cardsSideItems;
    std::vector<Vessa::WorldUIDetails::Colors> worldsUIDetails;
    std::vector<Engine::Ref<Vessa::WorldsCard>> worldsCards;

private:
    void Update() override;
    void RefreshCards3D();

    int warnedSeason = 0;
};

/// The three motions of a card test, each asked for by a toggle, read and cleared every frame in the order start,
/// finish, reveal, or called by name from the inspector.
class CardMotions : public Engine::Component, public Engine::Gui::NamedActions {
public:
    void DescribeActions(std::vector<Action>& actions) final;

    virtual void GoToStart() = 0;
    virtual void GoToFinish() = 0;
    virtual void GoToReveal() = 0;

    bool goToStart = false;
    bool goToFinish = false;
    bool goToReveal = false;

protected:
    void DescribeToggles(Engine::Fields& fields);

private:
    void Update() final;
};

/// One card's motions: to its start, to its finish, and its reveal, which grows and moves it by two eased animations
/// and sounds on the way.
class CardMotionTest final : public CardMotions {
public:
    void Describe(Engine::Fields& fields) override;

    void GoToStart() override;
    void GoToFinish() override;
    void GoToReveal() override;

    /// Uniform scale and world position along their ways, 0 to 1.
    void SetScaleProgress(float progress);
    void SetPositionProgress(float progress);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::AudioSource> audioSource;
    float revealSpeed = 1;
    float soundDelay = 0.25f;  // s from the start of the reveal
    float scaleDelay = 0;      // s
    float scaleDuration = 0;   // s
    Engine::Ease scaleEase = Engine::Ease::Linear;
    float scaleFrom = 28.184f;
    float scaleTo = 53.15503f;
    float positionDelay = 0;     // s
    float positionDuration = 0;  // s
    Engine::Ease positionEase = Engine::Ease::Linear;
    Vector3 positionFrom{1, 1, 1};
    Vector3 positionTo{1, 1, 1};
    Engine::Tween sequenceScale;
    Engine::Tween sequencePosition;

private:
    /// Stops what runs and forgets the triggers not yet taken.
    void StopMotions();
    void PlaySound();
};

/// Six cards' motions at once, or their reveals one after another, `interval` apart. A card that the list lacks is
/// passed over in its turn.
class MultiCardMotionTest final : public CardMotions {
public:
    static constexpr int cardCount = 6;

    void Describe(Engine::Fields& fields) override;

    void GoToStart() override;
    void GoToFinish() override;
    void GoToReveal() override;
    void GoToReveal(int index);
    void StopAnimations() { sequence.Kill(); }

    std::vector<Engine::Ref<CardMotionTest>> cards;
    float interval = 1;  // s
    Engine::Tween sequence;

private:
    /// The card at that place, if the list holds one.
    [[nodiscard]] CardMotionTest* Card(int index) const;
};
