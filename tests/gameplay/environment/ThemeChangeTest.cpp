/*
 * Builds a small course with a checkpoint and coins, waits for it to load, then swaps its theme
 * and looks at the materials its parts end up with. The fixture's constructor does the shared
 * setup, so a test starts from a loaded level in theme 0 and compares against the blank theme. One
 * test checks the theme assets themselves, since the others take their expected materials from
 * them.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/pickups/CollectableCoin.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

class ThemeChangeTest : public CourseTest {
protected:
    ThemeChangeTest() {
        level = MakeCourse("checkpoint | coins 2");
        bool isLoaded = false;
        level->OnLoaded.Add(*this, [&] { isLoaded = true; });
        level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
        level->Init(Math::zero, Math::identity, true);
        level->SetTheme(ResourceHandler::LoadLevelTheme(0));
        // A constructor cannot hold ASSERT_TRUE, which returns on failure, so a course that fails
        // to load is reported here and the test body still runs.
        EXPECT_TRUE(RunUntil([&] { return isLoaded; }));
        level->SetActiveCollectables(true);
    }

    /// The materials of every coin face of a collectable.
    static std::vector<MaterialSet::Materials> Faces(const CollectableCoin& coin) {
        std::vector<MaterialSet::Materials> faces;
        for (const auto& renderer : coin.Object().GetComponentsInChildren<Engine::Renderer>(true))
            faces.push_back(renderer->SharedMaterials());
        return faces;
    }

    Engine::Ref<Level> level;
    const Engine::Asset<LevelTheme> blank = ResourceHandler::LoadLevelTheme("blank");
};

TEST_F(ThemeChangeTest, TheShippedThemesFillEverySet) {
    for (const std::string_view name : {"00", "blank"}) {
        const auto theme = ResourceHandler::LoadLevelTheme(name);
        ASSERT_TRUE(theme) << name;
        EXPECT_TRUE(theme->IsValid()) << name;
        EXPECT_THAT(theme->GetInvalidMaterials(), testing::IsEmpty()) << name;
    }
    // Were the two themes alike, a swap that did nothing could still pass the tests below.
    EXPECT_FALSE(ResourceHandler::LoadLevelTheme(0)->IsSameAs(*blank));
}

TEST_F(ThemeChangeTest, BothCoinsOfADoubleCoinChangeTheirDress) {
    const auto coin = level->Object().GetComponentInChildren<CollectableCoin>();
    ASSERT_TRUE(coin);
    coin->MakeDouble();
    RunFrames();
    level->SetTheme(blank);
    const auto faces = Faces(*coin);
    // Fixes the count first, as the loop would pass on an empty list.
    ASSERT_EQ(faces.size(), 2U);
    for (const auto& materials : faces) EXPECT_EQ(materials, blank->coin->Slots());

    // A theme that lacks the set leaves the coins as they are.
    auto lacking = std::make_shared<LevelTheme>(*ResourceHandler::LoadLevelTheme(0));
    // Clears the set in the copy only; the loaded theme keeps its own.
    lacking->coin = nullptr;
    level->SetTheme(lacking);
    EXPECT_EQ(Faces(*coin), faces);
}

TEST_F(ThemeChangeTest, ASpawnpointKeepsShowingItsLightInANewTheme) {
    const auto spawnpoint = level->Object().GetComponentInChildren<Spawnpoint>();
    ASSERT_TRUE(spawnpoint);
    const auto body = spawnpoint->Object().GetComponentInChildren<Engine::Renderer>();
    // Looks the material up afresh on each call, because the swap replaces what the renderer
    // holds.
    const auto light = [&] { return body->SharedMaterials().at(1)->MainColor(); };
    spawnpoint->SetActivated(true);
    level->SetTheme(blank);
    EXPECT_EQ(light(), Color::Hex(0x00F7FF));
    EXPECT_NE(body->SharedMaterials().at(1), blank->spawnpoint->Slots().at(1));  // the set itself is not lit
    spawnpoint->SetActivated(false);
    // Switching off after the swap has to reach the new material.
    EXPECT_EQ(light(), Color::Hex(0x666666));
}

}  // namespace
}  // namespace Vessa
