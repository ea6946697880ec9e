#include "engine/canvas/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/support/LoadedGameTest.h"
#include "flow/worlds/MediatorWorldsCollection.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/LevelManager.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "ui/framework/UIItemContainer.h"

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
