/*
 * Exercises live theme editing, in which painting one part of a loaded course changes the theme
 * and then repaints the other parts of that kind. The fixture loads a course, copies a theme,
 * attaches helpers to the level's parts and announces the theme; tests then paint a renderer, run
 * frames and read back both theme and renderers. Helpers write to the theme in authoring mode, and
 * a conveyor starts after three frames, so tests usually run three before painting. The last test
 * instead covers the clearing of collectables in a running game.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/themes/LevelThemeEdit.h"
#include "gameplay/authoring/themes/ThemeHelpers.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/bumpers/MovingPushBumper.h"
#include "gameplay/obstacles/bumpers/PushBumper.h"
#include "gameplay/obstacles/platforms/Conveyor.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/terrain/HalfPipe.h"
#include "gameplay/terrain/Terrain.h"
#include "progress/economy/CollectableGroups.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

using Engine::Ref;
using Engine::Renderer;
using Material = MaterialSet::Material;

/// A course edited with theme 0's sets, copied, in frames that run with authoring on.
struct ThemeEditing : CourseTest {
    // Builds the editing state in order: the editor gets its level and theme before helpers are
    // attached with it, and the change is fired last, so the course is in the theme before a test
    // reads it.
    void Edit(std::string_view statements) {
        Level& course = MakeCourse(statements);
        ASSERT_TRUE(LoadCourse(course));
        level = course;
        theme = std::make_shared<LevelTheme>();
        theme->CopyFrom(*ResourceHandler::LoadLevelTheme(0));
        // Switched before the editor exists, because in a running game the editor deactivates its
        // own object.
        Engine::Scene::SetMode(true, false);
        edit = Engine::SceneObject::Create("LevelThemeEdit").AddComponent<LevelThemeEdit>();
        edit->currentLevel = level;
        edit->currentTheme = theme;
        // Guards against a course whose parts got no helpers, where tests that expect no change
        // would pass for nothing.
        EXPECT_GT(AttachThemeHelpers(level->Object(), *edit), 2);
        edit->FireOnLevelThemeChanged();
    }
    // The mode belongs to the scene system and not to the fixture, so it is put back for the tests
    // that follow.
    void TearDown() override { Engine::Scene::SetMode(false, true); }

    static Material Named(const std::string& name) {
        auto material = std::make_shared<Engine::Material>();
        material->name = name;
        return material;
    }

    Ref<Level> level;
    Engine::Asset<LevelTheme> theme;
    Ref<LevelThemeEdit> edit;
};

/// Two conveyors.
struct ThemeHelpersTest : ThemeEditing {
    void SetUp() override {
        Edit("road 6 width=4 | conveyorRun | road 4 width=4 | conveyorRun | road 4 width=4");
        conveyors = level->Object().GetComponentsInChildren<Conveyor>();
        // Tests index conveyors 0 and 1 and expect eight lids in all, so the count has to be
        // exact.
        ASSERT_EQ(conveyors.size(), 2u);
    }

    std::vector<Ref<Renderer>> Lids() const {
        std::vector<Ref<Renderer>> lids;
        for (const auto& conveyor : conveyors) {
            lids.insert(lids.end(), {conveyor->rendererLidFrontLeft, conveyor->rendererLidFrontRight,
                                     conveyor->rendererLidBackLeft, conveyor->rendererLidBackRight});
        }
        return lids;
    }
    // Two conveyors of four lids make 8 the full count. Each lid is dereferenced, so this cannot
    // be used once one has been destroyed.
    int Wearing(const Material& material) const {
        return static_cast<int>(
            std::ranges::count_if(Lids(), [&](const auto& lid) { return lid->SharedMaterial() == material; }));
    }

    std::vector<Ref<Conveyor>> conveyors;
};

TEST_F(ThemeHelpersTest, ALidPaintedOnOneConveyorIsWrittenAndWornByEveryLidInThatFrame) {
    RunFrames(3);
    const Material gold = Named("Gold");
    const Material step = theme->conveyor->step;
    conveyors[1]->rendererLidBackRight->SetSharedMaterial(gold);
    // One frame covers both directions: the new lid goes into the theme, and from there onto the
    // seven other lids.
    RunFrames(1);
    EXPECT_EQ(theme->conveyor->lid, gold);
    EXPECT_EQ(theme->conveyor->step, step);
    EXPECT_EQ(Wearing(gold), 8);
    EXPECT_EQ(level->levelTheme, theme);
}

TEST_F(ThemeHelpersTest, TheFirstChangeInCheckOrderWinsAndAnotherRoleGoesBack) {
    RunFrames(3);
    const Material lid = theme->conveyor->lid;
    const Material gold = Named("Gold"), coral = Named("Coral"), belt = Named("Belt");
    conveyors[0]->rendererLidFrontLeft->SetSharedMaterial(gold);
    conveyors[0]->rendererLidBackRight->SetSharedMaterial(coral);
    // Both lids differ from the theme here. The front left one is met first, so gold is written
    // and the repaint covers the coral on the back right.
    RunFrames(1);
    EXPECT_EQ(theme->conveyor->lid, gold);
    EXPECT_EQ(Wearing(gold), 8);

    conveyors[0]->rendererBelt->SetSharedMaterial(belt);
    conveyors[0]->rendererLidFrontRight->SetSharedMaterial(coral);
    // One change is taken in this frame. The belt is found before the lid, so the belt is written,
    // and the coral lid is repainted with the theme's gold instead of waiting for the next frame.
    RunFrames(1);
    EXPECT_EQ(theme->conveyor->belt, belt);
    EXPECT_EQ(theme->conveyor->lid, gold);
    EXPECT_EQ(conveyors[0]->rendererLidFrontRight->SharedMaterial(), gold);
    EXPECT_EQ(conveyors[1]->rendererBelt->SharedMaterial(), belt);
    EXPECT_NE(gold, lid);
}

TEST_F(ThemeHelpersTest, AConveyorWaitsThreeFramesAndAChangeWithoutAThemeWaitsForOne) {
    const Material lid = theme->conveyor->lid;
    const Material gold = Named("Gold");
    // Painted before the three frames have passed, so the paint has to stay on the lid while
    // nothing takes it up.
    conveyors[0]->rendererLidFrontLeft->SetSharedMaterial(gold);
    RunFrames(3);
    EXPECT_EQ(theme->conveyor->lid, lid);
    // With no theme to write to, the change is neither applied nor lost: the lid keeps its gold.
    edit->currentTheme = nullptr;
    RunFrames(2);
    EXPECT_EQ(theme->conveyor->lid, lid);
    edit->currentTheme = theme;
    // One frame is enough now, as the lid still differs from the theme and the first wait is over.
    RunFrames(1);
    EXPECT_EQ(theme->conveyor->lid, gold);
}

TEST_F(ThemeHelpersTest, TheInspectorShowsEachWatchedSlotByItsRendererAndRole) {
    RunFrames(3);
    const auto helper = conveyors[0]->Object().GetComponent<LTHelperLevelPart>();
    ASSERT_TRUE(helper);
    // Writes the fields anew on each call, so it shows the parts as they are at that moment. The
    // text "absent" tells a field that is not listed from one that reads "null".
    const auto shown = [&](std::string_view name) {
        const Engine::Json fields = Engine::Fields::Of(*helper).Write();
        return fields.Has(name) ? fields[name].AsString() : std::string("absent");
    };
    EXPECT_EQ(shown("rendererBelt_belt"), theme->conveyor->belt->name);
    EXPECT_EQ(shown("rendererLidBackRight_lid"), theme->conveyor->lid->name);
    conveyors[0]->rendererStepBack->SetSharedMaterial(Named("Gold"));
    // Destroyed at once, so the next frame already meets a missing renderer. Its field stays
    // listed and reads "null" instead of vanishing.
    Engine::DestroyImmediate(*conveyors[0]->rendererLidFrontLeft);
    RunFrames(1);
    EXPECT_EQ(shown("rendererStepBack_step"), "Gold");
    EXPECT_EQ(shown("rendererLidFrontLeft_lid"), "null");
}

TEST_F(ThemeHelpersTest, AMissingRendererLeavesTheThemeAsItWas) {
    RunFrames(3);
    const Material lid = theme->conveyor->lid;
    // If the lid were null from the start, the comparison below would pass even when a missing
    // renderer had been written into the theme as null.
    ASSERT_TRUE(lid);
    Engine::DestroyImmediate(*conveyors[0]->rendererLidFrontLeft);
    // A renderer of fewer slots than the check reads is passed over too.
    conveyors[0]->rendererStepBack->SetSharedMaterials({});
    RunFrames(2);
    EXPECT_EQ(theme->conveyor->lid, lid);
    EXPECT_TRUE(theme->conveyor->step);
    const Material gold = Named("Gold");
    // The other conveyor can still change the theme, although the repaint has to get past the
    // destroyed lid and the step without slots.
    conveyors[1]->rendererLidFrontRight->SetSharedMaterial(gold);
    RunFrames(1);
    EXPECT_EQ(theme->conveyor->lid, gold);
}

TEST_F(ThemeHelpersTest, InARunningGameHelpersWriteNothingAndTheEditorPutsItselfAway) {
    // Has to come after the fixture's set-up, which switches authoring on.
    Engine::Scene::SetMode(false, true);
    const Material lid = theme->conveyor->lid;
    conveyors[0]->rendererLidFrontLeft->SetSharedMaterial(Named("Gold"));
    // Five frames outlast the conveyor's wait of three, so the unchanged lid is due to the mode
    // and not to the wait.
    RunFrames(5);
    EXPECT_EQ(theme->conveyor->lid, lid);
    EXPECT_FALSE(edit->Object().IsActiveSelf());
}

// Uses the base fixture, which lays no course in its set-up, so that the test can lay one with the
// kinds it needs.
TEST_F(ThemeEditing, EachKindWritesIntoItsOwnSetAndAHalfPipeGoesBackToTheRoadsTop) {
    Edit("road 6 width=4 | bumperLane 1 | bumperGlide 1 | ice 4 width=4 | halfPipe | finish");
    RunFrames(3);
    const auto standing = level->Object().GetComponentInChildren<PushBumper>();
    const auto gliding = level->Object().GetComponentInChildren<MovingPushBumper>();
    const auto halfPipe = level->Object().GetComponentInChildren<HalfPipe>();
    Ref<Terrain> slippery;
    for (const auto& piece : level->Object().GetComponentsInChildren<Terrain>()) {
        // Ice and ordinary road are both Terrain, so the tag tells them apart.
        if (piece->Object().CompareTag(Tags::SLIPPERY)) slippery = piece;
    }
    ASSERT_TRUE(standing);
    ASSERT_TRUE(gliding);
    ASSERT_TRUE(halfPipe);
    ASSERT_TRUE(slippery);

    const Material standingFront = theme->pushBumper->bumperFront;
    const Material gold = Named("Gold");
    // The two bumpers have separate sets: gold on the round body reaches the moving set and the
    // square body, while the standing bumper's front stays as it was.
    gliding->rendererBodyRound->SetSharedMaterial(gold);
    RunFrames(1);
    EXPECT_EQ(theme->movingPushBumper->bumperFront, gold);
    EXPECT_EQ(theme->pushBumper->bumperFront, standingFront);
    EXPECT_EQ(gliding->rendererBodySquare->SharedMaterial(), gold);

    const Material normalTop = theme->terrainNormal->top;
    const Material coral = Named("Coral");
    // A half pipe wears the normal top but does not feed it: the coral is painted over and the
    // theme is left alone.
    halfPipe->GetComponent<Renderer>()->SetSharedMaterial(coral);
    RunFrames(1);
    EXPECT_EQ(halfPipe->GetComponent<Renderer>()->SharedMaterial(), normalTop);
    EXPECT_EQ(theme->terrainNormal->top, normalTop);

    const Material mint = Named("Mint");
    // Slot 2 carries the top on this piece, so mint lands in the slippery set's top and the normal
    // one is untouched.
    slippery->GetComponent<Renderer>()->SetSharedMaterial(mint, 2);
    RunFrames(1);
    EXPECT_EQ(theme->terrainSlippery->top, mint);
    EXPECT_EQ(theme->terrainNormal->top, normalTop);
}

TEST_F(CourseTest, InARunningGameTheEditorEmptiesTheCollectablesLoadedForEditingOnce) {
    Level& level = MakeCourse("road 10 width=4 | coins 3 | road 4");
    // The group is chosen before loading, so that the coins are in their containers once the
    // course is loaded.
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    ASSERT_TRUE(LoadCourse(level));
    // Without coins to begin with, the empty containers at the end would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(level.collectableContainers, [](const auto& container) {
        return container && container->GetTransform().ChildCount() > 0;
    }));
    auto& edit = Engine::SceneObject::Create("LevelThemeEdit").AddComponent<LevelThemeEdit>();
    edit.currentLevel = level;
    // The flag marks collectables loaded for editing. It is cleared along with them, so later
    // frames have nothing left to empty.
    edit.collectablesLoaded = true;
    RunFrames(2);
    int emptied = 0;
    for (const auto& container : level.collectableContainers) {
        if (!container) continue;
        EXPECT_EQ(container->GetTransform().ChildCount(), 0);
        ++emptied;
    }
    // Null containers are passed over, so the count shows that at least one was really checked.
    EXPECT_GT(emptied, 0);
    EXPECT_FALSE(edit.collectablesLoaded);
    EXPECT_FALSE(edit.Object().IsActiveSelf());
}

}  // namespace
}  // namespace Vessa
