#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/season/SeasonScreens.h"
#include "flow/support/LoadedGameTest.h"
#include "flow/worlds/MediatorWorldsCollection.h"
#include "flow/worlds/ScreenWorldsCollection.h"
#include "flow/worlds/ScreenWorldsCollectionUnlockPrize.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/LevelManager.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/season/UISeasonWidgets.h"

namespace Vessa {
namespace {

class MediatorWorldsCollectionTest : public LoadedGameTest {
protected:
    struct Exit {
        int calls = 0;
        bool worldUnlocked = false;
        bool sphereUnlocked = false;
    };

    MediatorWorldsCollectionTest() {
        LoadLevel(5);
        shared.currentLevel = shared.levelManager->CurrentLevel();
    }

    Engine::Ref<MediatorWorldsCollection> Open(Exit& exit) {
        return MediatorWorldsCollection::Create(shared,
                                                {*this,
                                                 [&exit](bool world, bool sphere) {
                                                     ++exit.calls;
                                                     exit.worldUnlocked = world;
                                                     exit.sphereUnlocked = sphere;
                                                 }},
                                                false);
    }

    /// Taps the first button of that name that shows and reacts, as a player would; false when there is none.
    bool Press(std::string_view name) {
        for (const auto& button : shared.ui->Object().GetComponentsInChildren<Engine::Button>()) {
            if (button->Object().Name() != name || !button->Reacts()) continue;
            button->onClick();
            return true;
        }
        return false;
    }

    /// Taps through the collection's screens, the way through each in turn, until it has closed.
    void PlayThrough(const Exit& exit) {
        for (int taps = 0; taps < 20 && exit.calls == 0; ++taps) {
            RunSeconds(1.5f);
            if (!Press("Claim") && !Press("Continue") && !Press("Open")) Press("Close");
        }
        RunSeconds(1.5f);
    }

    [[nodiscard]] int HeldSphereViews() const {
        int held = 0;
        for (const auto& view : shared.sphereManager->Views()) held += view && view->Object().IsActiveSelf() ? 1 : 0;
        return held;
    }

    WorldsCollectionManager& Worlds() { return *shared.worldsManager; }

    /// The 3D prize ball on show, if any.
    static Engine::Ref<VisualSphereUIPrizeController> ShownBall() {
        for (const auto& ball : Engine::Scene::FindComponents<VisualSphereUIPrizeController>(false))
            if (ball->view && ball->view->Object().IsActiveInHierarchy()) return ball;
        return nullptr;
    }
};

TEST_F(MediatorWorldsCollectionTest, AVisitUnlocksOneWorldAndPaysOneMilestoneAndTheNextVisitTheNext) {
    // Seven packs of fixed cards complete the second and third worlds both, and pass the ball at 15 cards and the
    // coins at 26.
    for (int pack = 0; pack < 7; ++pack) Worlds().ApplyCardPack(Worlds().GetNextCardPack(false));
    Exit first;
    Open(first);
    PlayThrough(first);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.worldUnlocked);
    EXPECT_TRUE(first.sphereUnlocked);  // the ball at 15 cards came first
    EXPECT_EQ(Worlds().GetUnlockedWorldsCount(), 2);
    EXPECT_EQ(Worlds().GetCurrentWorld(), 1);

    const int coins = shared.economy->GetCoins();
    Exit second;
    Open(second);
    PlayThrough(second);
    EXPECT_TRUE(second.worldUnlocked);
    EXPECT_FALSE(second.sphereUnlocked);
    EXPECT_GE(shared.economy->GetCoins(), coins + 1000);
    EXPECT_EQ(Worlds().GetUnlockedWorldsCount(), 3);
    EXPECT_EQ(Worlds().GetCurrentWorld(), 2);
    EXPECT_FALSE(TookError(""));
}

TEST_F(MediatorWorldsCollectionTest, TheBallWonFliesIn3DFromTheCollectionsSlotOntoThePrizeScreenSpinningDown) {
    for (int pack = 0; pack < 4; ++pack) Worlds().ApplyCardPack(Worlds().GetNextCardPack(false));  // 16 cards
    const VessaSphereModels won = Worlds().GetCurrentPrizeSphere();
    Exit exit;
    Open(exit);
    UIItemContainer& prizeContainer = *shared.ui->screenWorldsUnlockPrizeContainer;
    // The new season's news comes first.
    for (int taps = 0; taps < 5 && !RunUntil([&] { return prizeContainer.isVisible; }, 1.5f); ++taps) Press("Close");
    ASSERT_TRUE(RunUntil([&] { return prizeContainer.GetScreen<ScreenWorldsCollectionUnlockPrize>().Get(); }, 0.1f));
    const ScreenWorldsCollectionUnlockPrize& screen = *prizeContainer.GetScreen<ScreenWorldsCollectionUnlockPrize>();
    RunFrames(2);
    Engine::Ref<VisualSphereUIPrizeController> ball = ShownBall();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->view->GetSphereModel(), won);
    EXPECT_LT(ball->RotationSpeed(), -500.0f);  // it comes in spinning fast
    const auto screenOf = [&] { return Vector2(ball->Camera()->WorldToScreenPoint(ball->GetTransform().Position())); };
    const ScreenWorldsCollection& collection =
        *shared.ui->screenWorldsCollectionContainer->GetScreen<ScreenWorldsCollection>();
    EXPECT_LT(glm::distance(screenOf(), collection.prizeSphereTarget->ScreenPoint()), 30.0f);
    EXPECT_FLOAT_EQ(collection.prizeSphereImage->color.a, 0.0f);  // the picture gives way to the ball itself

    RunSeconds(0.8f);
    ASSERT_EQ(ShownBall(), ball);
    EXPECT_FLOAT_EQ(ball->RotationSpeed(), ScreenWorldsCollectionUnlockPrize::sphereSpinTo);
    EXPECT_NEAR(ball->GetTransform().LocalScale().x, ScreenWorldsCollectionUnlockPrize::sphereScaleTo, 1e-4f);
    EXPECT_LT(glm::distance(screenOf(), screen.rewardRays->GetRectTransform().ScreenPoint()), 2.0f);

    ASSERT_TRUE(Press("Claim"));
    RunSeconds(0.5f);
    // The cards also completed a world, whose screen now covers the collection, and no ball over it.
    ASSERT_TRUE(shared.ui->screenWorldsUnlockWorldContainer->isVisible);
    EXPECT_FALSE(ShownBall());
    EXPECT_FALSE(TookError(""));
}

// While the season runs, its days left stand on the worlds screen beside the season's ball once the player owns it,
// as in the garage, and alone before.
TEST_F(MediatorWorldsCollectionTest, TheSeasonsBadgeMakesWayForTheSeasonsBallOnceThePlayerOwnsIt) {
    const SeasonDetails* shipped = SeasonDetails::CurrentSeasonDetails();
    ASSERT_TRUE(shipped);
    SeasonDetails::DebugOverride(*shipped, SeasonStatus::Open);
    Economy& economy = *shared.economy;
    economy.Debug_GetUserInvetory().lastUnlockedLevel = 20;
    ASSERT_TRUE(economy.Season_JoinUser());
    Worlds().OnFTUEComplete();
    Worlds().MarkSeasonPresented();
    const VessaSphereModels prize = SeasonDetails::CurrentSeasonDetails()->prizeSphereModel;
    for (const auto& [owned, place] : {std::pair{false, Vector2{0.0f, 130.0f}}, {true, Vector2{-91.0f, -41.0f}}}) {
        if (owned) {
            ASSERT_TRUE(economy.AquireSphere(prize, 0));
        }
        Exit exit;
        Open(exit);
        RunSeconds(1.0f);
        const auto screen = shared.ui->Object().GetComponentInChildren<ScreenWorldsCollection>();
        ASSERT_TRUE(screen && screen->uiSeasonShopDetailsContainer);
        const auto body = screen->uiSeasonShopDetailsContainer->Body();
        ASSERT_TRUE(body && body->seasonBadge);
        EXPECT_EQ(body->seasonBadge->Rect().AnchoredPosition(), place) << owned;
        PlayThrough(exit);
        EXPECT_EQ(exit.calls, 1);
    }
    EXPECT_FALSE(TookError(""));
}

TEST_F(MediatorWorldsCollectionTest, AfterAPackThatReachesNoMilestoneTheSameBallIsBackAtOnce) {
    Worlds().OnFTUEComplete();
    Worlds().MarkSeasonPresented();
    Exit exit;
    Open(exit);
    RunSeconds(1.0f);
    const Engine::Ref<VisualSphereUIPrizeController> ball = ShownBall();
    ASSERT_TRUE(ball);
    ASSERT_TRUE(Press("FreePack"));
    UIItemContainer& packContainer = *shared.ui->screenWorldsOpenPackContainer;
    bool torn = false;
    ASSERT_TRUE(RunUntil([&] { return torn = torn || Press("Open"); }, 3.0f));
    RunSeconds(1.5f);
    ASSERT_TRUE(Press("Open"));
    RunSeconds(0.3f);
    EXPECT_EQ(ShownBall(), ball);  // back as the cards fly
    int framesWithoutIt = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        framesWithoutIt += ShownBall() == ball ? 0 : 1;
    }
    EXPECT_FALSE(packContainer.isVisible);
    EXPECT_LT(Worlds().GetUserTotalCards(), 15);  // four cards, short of the first milestone
    EXPECT_EQ(framesWithoutIt, 0);                // it stayed on through the end of the deal
    PlayThrough(exit);
    EXPECT_FALSE(TookError(""));
}

TEST_F(MediatorWorldsCollectionTest, ClosingInTheMiddleOfItAllLeavesNoBallHeldAndNothingPending) {
    const int heldBefore = HeldSphereViews();
    Worlds().AddUnopenedPack(true);
    Exit exit;
    const Engine::Ref<MediatorWorldsCollection> mediator = Open(exit);
    RunSeconds(1.0f);
    ASSERT_TRUE(Press("Open"));
    RunSeconds(1.5f);
    ASSERT_TRUE(Press("Open"));  // the cards fly, and the ball is to come back in a moment
    RunSeconds(0.05f);
    mediator->DestroyMediator();
    RunSeconds(2.0f);
    EXPECT_EQ(exit.calls, 1);
    EXPECT_FALSE(exit.worldUnlocked);
    EXPECT_EQ(HeldSphereViews(), heldBefore);
    EXPECT_FALSE(shared.ui->screenWorldsCollectionContainer->isVisible);
    EXPECT_FALSE(TookError(""));
}

}  // namespace
}  // namespace Vessa
