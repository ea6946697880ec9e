/*
 * Plays the animated pieces of the worlds collection on their own: the home button's badge, a
 * world's item with its progress and lock, and the screen that opens a pack of cards. MakeItem
 * builds one item on a canvas of its own, and OpenPack joins such items with a pack and its cards
 * and starts the opening. The tests then step time forward and look just before and just after
 * each change, so they are tied to the lengths of the animations.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/worlds/ScreenWorldsCollectionItem.h"
#include "flow/worlds/ScreenWorldsOpenPack.h"
#include "flow/worlds/WorldsCard.h"
#include "flow/worlds/WorldsCardsPackController.h"
#include "support/EngineTest.h"
#include "ui/buttons/ButtonWorldsCollection.h"

namespace Vessa {
namespace {

using namespace Engine;
/// The opening screen with a pack of the given cards, each world's card landing on an item of its own.
struct OpenedPack {
    Ref<ScreenWorldsOpenPack> screen;
    // One entry for each card slot, null where the card is a wildcard.
    std::vector<Ref<ScreenWorldsCollectionItem>> items;
    // One entry for each locked world, apart from the pack's slots.
    std::vector<Ref<ScreenWorldsCollectionItem>> wildcardItems;
    // How often the screen has reported its end, which must be once for each pack.
    int completed = 0;
};

class WorldsCollectionScreensTest : public EngineTest {
protected:
    static SceneObject& OnCanvas(std::string_view path);
    static ScreenWorldsCollectionItem& MakeItem(WorldName world, int cards, int maxCards);
    void OpenPack(OpenedPack& opened, const std::vector<WorldName>& cards, int lockedWorlds);
};

SceneObject& WorldsCollectionScreensTest::OnCanvas(std::string_view path) {
    // The text goes through fmt, so doubled braces print as single ones and the lone pair takes
    // the path.
    return Build(fmt::format(R"({{"Canvas": {{}}, "children": [{{"name": "It", "use": "{}"}}]}})", path));
}

ScreenWorldsCollectionItem& WorldsCollectionScreensTest::MakeItem(WorldName world, int cards, int maxCards) {
    auto& item = *OnCanvas("Prefabs/_UI/WorldsCollection/ScreenWorldsCollectionItem")
                      .GetComponentInChildren<ScreenWorldsCollectionItem>();
    item.SetWorld(world);
    // The progress is set before any card is added, as AddCards counts on from it: a start at 3 of
    // 5 and one more card give 4.
    item.SetProgress(cards, maxCards, true, true);
    item.SetClaimCards(0, 1, true, false);
    return item;
}

TEST_F(WorldsCollectionScreensTest, TheBadgeCountsPacksBlinksAtHomeAndPopsForAPackThatArrives) {
    auto& button = *OnCanvas("Prefabs/_UI/WorldsCollection/ButtonWorldsCollection")
                        .GetComponentInChildren<ButtonWorldsCollection>();
    SceneObject& badge = button.buttonNotification->Object();
    // Read before any pop, as the size the badge must come back to.
    const Vector3 scale = button.buttonNotification->GetTransform().LocalScale();

    button.SetDetails(0, true);
    RunSeconds(2.0f);
    EXPECT_FALSE(badge.IsActiveSelf());  // nothing to blink for

    button.AddPack();
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_EQ(button.notificationLabel->text, "1");
    // The pop starts at double size in the same call, before a frame has run.
    EXPECT_EQ(button.buttonNotification->GetTransform().LocalScale(), scale * 2.0f);
    RunSeconds(2.5f);
    EXPECT_TRUE(badge.IsActiveSelf());  // popped once, and then still
    EXPECT_EQ(button.buttonNotification->GetTransform().LocalScale(), scale);

    button.SetDetails(2, true);
    int shownSteps = 0;
    for (int step = 0; step < 8; ++step) {
        // Eight steps of half a second make 4 seconds, and a badge that changes at each step shows
        // in half of them.
        RunSeconds(0.5f);
        shownSteps += badge.IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shownSteps, 4);  // hidden and shown every half second

    button.AddPack();
    // Switched off in the middle of a pop, the button must leave neither a visible badge nor an
    // enlarged one for the next time it shows.
    button.Object().SetActive(false);
    EXPECT_FALSE(badge.IsActiveSelf());
    EXPECT_EQ(button.buttonNotification->GetTransform().LocalScale(), scale);
}

TEST_F(WorldsCollectionScreensTest, AWorldThatNeedsNoCardsIsFullAndShowsNoLock) {
    // With 0 of 0 cards a plain division has no value, so this case has to count as full: both
    // bars stand at 1.
    ScreenWorldsCollectionItem& item = MakeItem(WorldName::Default, 0, 0);
    EXPECT_EQ(item.Object().Name(), "World Default");
    EXPECT_EQ(item.worldLabel->text, "SKY");
    EXPECT_FLOAT_EQ(item.progressFillMore->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(item.progressFill->fillAmount, 1.0f);
    EXPECT_TRUE(item.isUnlocked);
    EXPECT_FALSE(item.containerLocked->IsActiveSelf());
}

TEST_F(WorldsCollectionScreensTest, CardsThatCompleteAWorldBreakItsLockAndAFullWorldTakesNoMore) {
    ScreenWorldsCollectionItem& item = MakeItem(WorldName::City, 3, 5);
    EXPECT_EQ(item.progressLabel->text, "3\u2009/\u20095");
    item.AddCards(1, false);
    RunSeconds(1.0f);
    // 3 + 1 of 5 cards is 4 / 5 = 0.8, one short of unlocking.
    EXPECT_FLOAT_EQ(item.progressFill->fillAmount, 0.8f);
    EXPECT_FALSE(item.isUnlocked);

    item.AddCards(1, false);
    RunSeconds(2.0f);
    EXPECT_TRUE(item.isUnlocked);
    EXPECT_EQ(item.selectLabel->text, "UNLOCKED");
    EXPECT_FALSE(item.IsInteractable());
    EXPECT_FALSE(item.containerProgress->IsActiveSelf());
    // The lock leaves this container while it breaks, and must be back in it afterwards.
    EXPECT_EQ(item.lockIcon->GetTransform().Parent(), &item.containerLocked->GetTransform());

    // The item stays at its maximum, so a sixth card leaves 5.
    item.AddCards(1, false);
    EXPECT_EQ(item.Cards(), 5);
}

TEST_F(WorldsCollectionScreensTest, ABreakingLockHopsUpSquashesAndFallsAHundredBelowWhereItStood) {
    ScreenWorldsCollectionItem& item = MakeItem(WorldName::City, 4, 5);
    // Taken before the card is added, because AddCards moves the lock to another parent at once.
    const Vector3 onScreen = item.lockIcon->GetTransform().Position();
    item.AddCards(1, false);
    const RectTransform& lock = *item.lockIcon;
    ASSERT_EQ(lock.GetTransform().Parent(), &item.GetTransform());
    EXPECT_EQ(lock.GetTransform().Position(), onScreen);  // it keeps its place as it leaves its container
    // An anchored position is relative to the parent, so the start is read only after the lock has
    // changed parents.
    const float startY = lock.AnchoredPosition().y;

    RunSeconds(0.65f);  // the first fill, and the hop with the second
    EXPECT_NEAR(lock.AnchoredPosition().y, startY + 20.0f, 0.5f);
    EXPECT_GT(lock.GetTransform().Position().y, onScreen.y);
    EXPECT_NEAR(lock.GetTransform().LocalScale().y, 0.8f, 0.02f);
    RunSeconds(0.15f);  // stretched back while the second fill still runs
    EXPECT_NEAR(lock.GetTransform().LocalScale().y, 1.0f, 0.03f);
    EXPECT_NE(item.selectLabel->text, "UNLOCKED");

    // Now 0.65 + 0.15 + 0.4 = 1.2 seconds in: the label has changed, and the lock is between 50
    // and 100 below its start. At 1.3 seconds it is back in its container.
    RunSeconds(0.4f);  // most of the way down
    EXPECT_EQ(item.selectLabel->text, "UNLOCKED");
    EXPECT_LT(lock.AnchoredPosition().y, startY - 50.0f);
    EXPECT_GT(lock.AnchoredPosition().y, startY - 100.0f);
    RunSeconds(0.1f);
    EXPECT_EQ(lock.GetTransform().Parent(), &item.containerLocked->GetTransform());
}

TEST_F(WorldsCollectionScreensTest, AWildcardFillsItsWorldWithTheCardsOnOffer) {
    ScreenWorldsCollectionItem& item = MakeItem(WorldName::Pirate, 4, 10);
    // None claimed so far, with 2 on offer, so the claim button stays hidden until the wildcard
    // comes.
    item.SetClaimCards(0, 2, true, false);
    EXPECT_FALSE(item.buttonClaim->Object().IsActiveSelf());
    item.AddWildcard();
    RunSeconds(1.0f);
    EXPECT_EQ(item.claimCards, 2);
    EXPECT_TRUE(item.buttonClaim->Object().IsActiveSelf());
    EXPECT_TRUE(item.buttonClaimIconPlay->IsActiveSelf());
    // The 2 cards on offer count on top of the 4 held: (4 + 2) / 10 = 0.6.
    EXPECT_FLOAT_EQ(item.progressFillMore->fillAmount, 0.6f);
    EXPECT_EQ(item.GetTransform().LocalScale(), Vector3(1.0f));
}

// Fills the caller's struct in place instead of returning one, because the screen's callback keeps
// a reference to its counter. The struct must therefore stay where it is for as long as the screen
// can report. Each card takes the container of its own slot, so a pack may hold no more cards than
// there are containers.
void WorldsCollectionScreensTest::OpenPack(OpenedPack& opened, const std::vector<WorldName>& cards, int lockedWorlds) {
    opened.screen =
        OnCanvas("Prefabs/_UI/WorldsCollection/ScreenWorldsOpenPack").GetComponentInChildren<ScreenWorldsOpenPack>();
    SceneObject& camera = Build(R"({"Camera": {}})");
    const Ref<WorldsCardsPackController> pack = ResourceHandler::LoadWorldsCardsPackController();
    pack->GetTransform().SetParent(&camera.GetTransform(), false);
    std::vector<Ref<WorldsCard>> packCards;
    std::vector<Vector3> targets;
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        const Ref<WorldsCard> card = ResourceHandler::LoadWorldsCard(cards[slot]);
        card->GetTransform().SetParent(pack->cardsContainers[slot].Get(), false);
        packCards.push_back(card);
        targets.push_back({0.0f, 0.0f, 20.0f});
        // A wildcard has no world of its own, but its null entry keeps the items in step with the
        // cards and targets.
        opened.items.push_back(card->isWildcard ? nullptr : &MakeItem(cards[slot], 0, 5));
    }
    std::vector<Vector3> wildcardTargets;
    for (int world = 0; world < lockedWorlds; ++world) {
        wildcardTargets.push_back({0.0f, 0.0f, 20.0f});
        // Every locked world is stood in for by a Neon item, as only the number of them matters
        // here.
        opened.wildcardItems.push_back(&MakeItem(WorldName::Neon, 0, 15));
        opened.wildcardItems.back()->SetClaimCards(0, 2, true, false);
    }
    opened.screen->SetActions({}, {*this, [&completed = opened.completed] { ++completed; }});
    opened.screen->SetDetails(pack, packCards, targets, wildcardTargets, opened.items, opened.wildcardItems);
    opened.screen->SetClaimActive(false);
    opened.screen->OpenPack();
}

TEST_F(WorldsCollectionScreensTest, APackDealsEachCardIntoItsWorldOnceAndEndsAfterTheFlight) {
    OpenedPack opened;
    OpenPack(opened, {WorldName::City, WorldName::City, WorldName::Blocks, WorldName::Pirate}, 0);
    EXPECT_EQ(opened.screen->buttonTapLabel->text, "TAP TO OPEN");
    RunSeconds(0.5f);
    EXPECT_EQ(opened.screen->buttonTapLabel->text, "TAP TO CONTINUE");
    RunSeconds(1.0f);
    opened.screen->FlyCards();
    // The flight ends between 1.3 and 1.5 seconds after FlyCards, so the first look finds nothing
    // reported and the second finds one report.
    RunSeconds(1.3f);
    EXPECT_EQ(opened.completed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(opened.completed, 1);
    // The two City cards each counted on their own item.
    for (const auto& item : opened.items) EXPECT_EQ(item->Cards(), 1);
}

TEST_F(WorldsCollectionScreensTest, AWildcardSplitsIntoOneForEachLockedWorld) {
    OpenedPack opened;
    // The card for none is the wildcard, in the second slot, so the second entry of items is null
    // and must not be read.
    OpenPack(opened, {WorldName::City, WorldName::none, WorldName::Blocks, WorldName::Pirate}, 3);
    RunSeconds(1.5f);
    opened.screen->FlyCards();
    const auto wildcards = [] {
        int count = 0;
        // Counts the cards in the scene and not those handed to the screen, so copies made during
        // the flight are included.
        for (const auto& card : Engine::Scene::FindComponents<WorldsCard>(true)) count += card->isWildcard ? 1 : 0;
        return count;
    };
    RunSeconds(0.35f);
    EXPECT_EQ(wildcards(), 1);  // still coming forward
    RunSeconds(0.1f);
    // Three in all for three locked worlds, not three besides the first.
    EXPECT_EQ(wildcards(), 3);  // split as it came forward, well before the copies fly
    // This look comes 0.35 + 0.1 + 2.45 = 2.9 seconds after FlyCards, and the end is due by 3.1,
    // about twice as long as for a pack without a wildcard.
    RunSeconds(2.45f);
    EXPECT_EQ(opened.completed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(opened.completed, 1);
    for (const auto& item : opened.wildcardItems) EXPECT_EQ(item->claimCards, 2);
    // The copies stay in the scene after the end is reported, and go only when the screen closes.
    EXPECT_EQ(wildcards(), 3);

    opened.screen->Object().SetActive(false);  // closing takes the pack and every card away
    RunSeconds(0.1f);
    EXPECT_TRUE(Engine::Scene::FindComponents<WorldsCard>(true).empty());
    EXPECT_TRUE(Engine::Scene::FindComponents<WorldsCardsPackController>(true).empty());
}

}  // namespace
}  // namespace Vessa
