/*
 * Exercises level items in two modes. While editing, items are created one by one, anchored to
 * each other and refreshed, and the tests look at positions, child lists, names and meshes. While
 * playing, a LEVEL tree is built from JSON and LoadExistingLevel bakes it into a Level whose lists
 * and objects are then inspected. Two further tests hand plain objects to the bake's searches
 * directly, to pin down which meshes and colliders are picked. Changes to a parent reach its
 * children after frames have run, so many checks come after RunFrames.
 */
#include <algorithm>
#include <ranges>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/MemoryTally.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/BakedObjects.h"
#include "gameplay/authoring/ItemMeshes.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/LevelEditorPublicEvents.h"
#include "gameplay/authoring/items/blocks/LevelSpeedBump.h"
#include "gameplay/authoring/items/markers/LevelFinish.h"
#include "gameplay/authoring/items/markers/LevelStart.h"
#include "gameplay/authoring/items/markers/LocationMarkers.h"
#include "gameplay/authoring/items/pickups/LevelCollectableGrid.h"
#include "gameplay/authoring/items/terrain/LevelPipe.h"
#include "gameplay/authoring/items/terrain/LevelTerrain.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/geometry/generators/GeneratorHalfPipe.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/ends/FinishPlatform.h"
#include "gameplay/machines/Roullete.h"
#include "gameplay/obstacles/platforms/Conveyor.h"
#include "gameplay/obstacles/platforms/HingePlatform.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"
#include "gameplay/pickups/CoinChestTarget.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class LevelItemTest : public EngineTest {
protected:
    template <class Item>
    static Item& Add(LevelItem* parent = nullptr, int surface = Surfaces::end) {
        Item& item = Engine::SceneObject::Create("item").AddComponent<Item>();
        // The anchor is set before the refresh, so that the refresh already places the item on its
        // parent. With the default surface it continues from the end of the parent.
        item.SetParentAchoringPoint(parent, surface, Surfaces::middle, false, false);
        item.Refresh();
        return item;
    }

    static Vector3 PlaceOf(const LevelItem& item) { return item.GetTransform().Position(); }

    // Puts every test here into editing mode. A test that bakes declares a second ScopedMode of
    // its own, which holds until that test ends.
    Engine::Scene::ScopedMode editing{true, false};
};

TEST_F(LevelItemTest, ChildrenFollowTheirParentUnlessItLocksThem) {
    auto& first = Add<LevelTerrain>();
    auto& second = Add<LevelTerrain>(&first);
    // A terrain is 4 long by default, so the second one begins at z = 4.
    EXPECT_THAT(PlaceOf(second), IsNear(Vector3(0, 0, 4), 1e-4f));

    first.SetRotation(Math::Euler(0, 90, 0), EditSpace::World);
    // A quarter turn of the parent about the vertical axis swings the child's place from (0, 0, 4)
    // to (4, 0, 0), after the frames that let it follow.
    RunFrames(2);
    EXPECT_THAT(PlaceOf(second), IsNear(Vector3(4, 0, 0), 1e-4f));

    first.lockChildrenPosition = true;
    first.SetPosition({0, 5, 0}, EditSpace::World);
    RunFrames(2);
    EXPECT_THAT(PlaceOf(second), IsNear(Vector3(4, 0, 0), 1e-4f));
    // The parent rose by 5 and the locked child stayed, so the difference went into the child's
    // offset: 5 - 5 keeps it at height 0.
    EXPECT_THAT(second.offsetPosition, IsNear(Vector3(0, -5, 0), 1e-4f));
}

TEST_F(LevelItemTest, ANewAnchorOrPivotCanLeaveTheGeometryWhereItIs) {
    auto& first = Add<LevelTerrain>();
    auto& second = Add<LevelTerrain>(&first);
    // The first true asks for the geometry to stay where it is, both here and for the pivot below.
    second.SetParentAchoringPoint(&first, Surfaces::top, {0.0f, 0.25f}, true, false);
    second.SetPivot(Surfaces::end, Surfaces::middle, true, false);
    second.Refresh();
    // The pivot is now the far end of the piece, so the item itself sits at 4 + 4 = 8. The
    // geometry still begins at 4, as the next check shows.
    EXPECT_THAT(PlaceOf(second), IsNear(Vector3(0, 0, 8), 1e-4f));
    EXPECT_THAT(second.TransformPoint(Math::zero), IsNear(Vector3(0, 0, 4), 1e-4f));
}

TEST_F(LevelItemTest, ACopyStepsAsideAndHangsOnTheSameParent) {
    auto& first = Add<LevelTerrain>();
    auto& second = Add<LevelTerrain>(&first);
    // Gives the second item a child, so that the last check can show that the copy does not claim
    // it.
    Add<LevelTerrain>(&second);
    const auto copy = Engine::Instantiate(second.Object()).GetComponent<LevelTerrain>();
    // Right after copying, the copy lies exactly on its source. The step of one unit along each
    // axis comes with the next frame.
    EXPECT_THAT(PlaceOf(*copy), IsNear(Vector3(0, 0, 4), 1e-4f));
    RunFrames();
    EXPECT_THAT(PlaceOf(*copy), IsNear(Vector3(1, 1, 5), 1e-4f));
    EXPECT_TRUE(first.HasChild(copy));
    EXPECT_TRUE(copy->GetAnchoredChildren().empty());
}

TEST_F(LevelItemTest, TheRefreshRepairsChildListsAndStopsAtALoop) {
    auto& first = Add<LevelTerrain>();
    auto& second = Add<LevelTerrain>(&first);
    // The child is already in the list, so this is a duplicate, which the refresh has to remove.
    first.AddAnchoredChild(&second);
    second.AddAnchoredChild(&first);  // which has no parent at all
    EXPECT_TRUE(LevelController::ParentLevel().RefreshItems(false));
    EXPECT_EQ(first.GetAnchoredChildren().size(), 1U);
    EXPECT_TRUE(second.GetAnchoredChildren().empty());

    // The first item now hangs on the second, which hangs on the first. Following the parents
    // would never end, so the refresh must notice it and report it.
    first.anchorParent = second;
    LevelController::ParentLevel().Refresh(false);
    EXPECT_TRUE(TookError("Children inception detected"));
    // With a loop in the items the refresh stops before it sets up the environment.
    EXPECT_FALSE(EnvironmentSetter::Exists());

    // Once the items are sound again, the level being edited is shown in its environment.
    first.anchorParent = nullptr;
    LevelController::ParentLevel().Refresh(false);
    EXPECT_TRUE(EnvironmentSetter::Exists());
}

TEST_F(LevelItemTest, AGridKeepsItsCollectablesInRowsAndTakesThemWithIt) {
    auto& grid = Add<LevelCollectableGrid>();
    grid.countWidthways = 3;
    grid.levelSetup = LevelSetup::Setup_2;
    grid.Refresh();
    const auto coins = grid.GetAnchoredChildren();
    // Three across in two rows makes six.
    ASSERT_EQ(coins.size(), 6U);
    // The coins are new items, always in the level, whichever setup the grid is in.
    for (const auto& coin : coins) EXPECT_EQ(coin->levelSetup, LevelSetup::Default);
    // The coins are listed row by row and lie 2 apart across, centred on the grid, from -2 to 2.
    // So coin 0 is at the left of the first row and coin 5 at the right of the second, 4 further
    // on.
    EXPECT_THAT(PlaceOf(*coins[0]), IsNear(Vector3(-2, 0, 0), 1e-4f));
    EXPECT_THAT(PlaceOf(*coins[5]), IsNear(Vector3(2, 0, 4), 1e-4f));

    Engine::DestroyImmediate(grid.Object());
    // The coins are items of their own, so the level's count is checked once the removal of the
    // grid has had frames to take effect.
    RunFrames(2);
    EXPECT_EQ(LevelController::ParentLevel().GetCollectablesCount(), 0);
}

TEST_F(LevelItemTest, TheBonusPortalsPlaceShowsItsFrameAndArrowsWhileEditedAndNothingOnceBaked) {
    auto& portal = Add<LevelBonusLevelPortal>();
    EXPECT_TRUE(portal.GetTransform().Find("LevelObject/Frame"));
    EXPECT_TRUE(portal.GetTransform().Find("LevelObject/Arrows/Forward"));
    // The edited portal is removed first, or its own frame and arrows would be found by the
    // searches after the bake.
    Engine::DestroyImmediate(portal.Object());

    const Engine::Scene::ScopedMode playing(false, true);
    Build(R"({"name": "LEVEL", "LevelController": {}, "children": [
        {"name": "Start", "LevelStart": {}},
        {"name": "Portal", "position": [0, 0, 12], "LevelBonusLevelPortal": {}}]})");
    const auto level = ResourceHandler::LoadExistingLevel();
    RunFrames();
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->hasBonusLevelPortalLocation);
    EXPECT_FALSE(Engine::Scene::Find("Arrows"));
    EXPECT_FALSE(Engine::Scene::Find("Frame"));
}

TEST_F(LevelItemTest, OnlyRoadAndPipePiecesKeepANameFlaggedWithError) {
    const struct {
        const char* type;
        bool keeps;
    } cases[] = {{"LevelTerrain", true},           {"LevelPipe", true},         {"LevelHalfPipe", true},
                 {"LevelTerrainEdge", false},      {"LevelTerrainLink", false}, {"LevelTerrainSlippery", false},
                 {"LevelTerrainTemporary", false}, {"LevelSpeedBump", false}};
    for (const auto& [type, keeps] : cases) {
        Engine::SceneObject& object = Engine::SceneObject::Create("error: too steep");
        // The component is made from its type name, so the cast to the common base is checked as
        // it runs. It throws if the type is not a level item.
        auto& item = dynamic_cast<LevelItem&>(object.AddComponent(*Engine::ComponentType::Find(type)));
        item.Refresh();
        // The refresh gives the other types their usual name again, which wipes out the message.
        // So the comparison has to be true exactly for the pieces marked as keeping it.
        EXPECT_EQ(object.Name() == "error: too steep", keeps) << type << " " << object.Name();
    }
}

TEST_F(LevelItemTest, ARenderedMeshIsNamedAfterItsItem) {
    const std::pair<const char*, const char*> cases[] = {
        {"LevelTerrain", ""},         {"LevelTerrainEdge", "_renderer"},   {"LevelTerrainLink", "_renderer"},
        {"LevelRoller", "_renderer"}, {"LevelPropeller", "_hub_renderer"}, {"LevelTerrainSlipperyEdge", "_renderer"},
    };
    for (const auto& [type, suffix] : cases) {
        auto& item = dynamic_cast<LevelItem&>(
            Engine::SceneObject::Create("item").AddComponent(*Engine::ComponentType::Find(type)));
        item.Refresh();
        std::vector<std::string> names;
        for (const auto& renderer : item.Object().GetComponentsInChildren<Engine::MeshRenderer>())
            names.push_back(renderer->GetMesh()->name);
        // An item may show several meshes, so it is enough that one of them carries the expected
        // name. The item's name is read after the refresh, which may have changed it.
        EXPECT_THAT(names, testing::Contains(item.Name() + suffix)) << type;
    }
}

TEST_F(LevelItemTest, APieceWhoseBackboneWasNeverValidAnswersTheZeroPointEvenInTheWorld) {
    // The null pointer does no more than pass the type to the lambda and is never followed.
    const auto check = [&]<class Piece>(Piece*) {
        const std::string type(Engine::ComponentType::Of<Piece>().Name());
        // The callback sets the zero scale as the piece is made, so there is no moment at which it
        // had a valid shape.
        auto& piece = Engine::SceneObject::Create("piece").AddComponent<Piece>([](Piece& made) {
            made.backbone.zScale = 0.0f;
            made.offsetPosition = {5.0f, 1.0f, 0.0f};
        });
        piece.RefreshLocation();
        ASSERT_TRUE(piece.editorWarningInvalidBackbone) << type;
        // The object must stand away from the origin. Otherwise a zero point carried into the
        // world would look the same as the plain zero expected below.
        ASSERT_GT(glm::length(piece.LevelObject().GetTransform().Position()), 1.0f) << type;
        EXPECT_THAT(piece.GetSurfacePoint(Surfaces::top, Surfaces::middle, Space::World).position,
                    IsNear(Math::zero, 1e-6f))
            << type;

        // Once it has had a shape, even a surface it lacks is carried to the world.
        piece.backbone.zScale = 4.0f;
        piece.Refresh();
        piece.backbone.zScale = 0.0f;
        piece.Refresh();
        EXPECT_THAT(piece.GetSurfacePoint(3, Surfaces::middle, Space::World).position,
                    IsNear(piece.LevelObject().GetTransform().Position(), 1e-5f))
            << type;
    };
    check(static_cast<LevelTerrain*>(nullptr));
    check(static_cast<LevelPipe*>(nullptr));
}

// The two bumps differ in their tags, and each must land in the list for its tag and not in the
// other one.
TEST_F(LevelItemTest, ASpeedBumpJoinsTheLayByOrTheHardSectionByItsOwnTag) {
    const Engine::Scene::ScopedMode playing(false, true);
    Build(R"({"name": "LEVEL", "LevelController": {}, "children": [
        {"name": "Start", "LevelStart": {}},
        {"name": "Bump", "tag": "BonusPortalPlatform", "LevelSpeedBump": {}},
        {"name": "Hard Bump", "tag": "HardcoreSection", "LevelSpeedBump": {}}]})");
    const auto level = ResourceHandler::LoadExistingLevel();
    RunFrames();
    ASSERT_TRUE(level);
    ASSERT_EQ(level->bonusLevelPortalPlatform.size(), 1U);
    ASSERT_EQ(level->hardcoreSectionEntry.size(), 1U);
    EXPECT_THAT(level->hardcoreSectionEntry.front()->Name(), testing::HasSubstr("Speed Bump"));
}

TEST_F(LevelItemTest, TheScenesLevelIsBakedOnceAndKeepsItsFirstActiveSetup) {
    const Engine::Scene::ScopedMode playing(false, true);
    Build(
        R"({"name": "LEVEL", "LevelController": {"levelTheme": "nowhere", "isActiveSetup2": false},
              "children": [
        {"name": "Start", "LevelStart": {}},
        {"name": "Road", "LevelTerrain": {"anchorParent": "Start", "anchorSurfaceIndex": 0}},
        {"LevelTerrainEdge": {"levelSetup": "Setup_2", "instanceId": 2}},
        {"LevelTerrainLink": {"levelSetup": "Setup_4"}},
        {"LevelFinish": {"anchorParent": "Road", "anchorSurfaceIndex": 1}}]})");
    // The first call bakes the scene. The second must find that level rather than bake again, and
    // its result is the one checked.
    ResourceHandler::LoadExistingLevel();
    const auto level = ResourceHandler::LoadExistingLevel();
    RunFrames();

    // An unknown theme is reported, but the bake goes on and still gives a complete level.
    EXPECT_TRUE(TookError("no level theme 'nowhere'"));
    // Setup 2 is switched off in the controller, so the setup of the link piece becomes the active
    // one.
    EXPECT_EQ(level->activeLevelSetup, LevelSetup::Setup_4);
    EXPECT_EQ(level->setup4.size(), 1U);
    // Pieces of the switched-off setup do not reach the baked level, so the edge is not found
    // under the name it would have.
    EXPECT_FALSE(Engine::Scene::Find("S2 | Terrain Edge Normal (2)"));
    EXPECT_TRUE(level->hasSpawnPointStart);
    EXPECT_TRUE(level->finishPlatform);
    // Neither the items nor their controller remain after the bake. What they made belongs to the
    // Level.
    EXPECT_FALSE(Engine::Scene::FindComponent<LevelItem>(true));
    EXPECT_FALSE(Engine::Scene::FindComponent<LevelController>(true));
}

TEST_F(LevelItemTest, TheCoinChestAndTheRouletteAreBakedUnderTheirNamesTheChestsTriggerWaitingForThePhysics) {
    const Engine::Scene::ScopedMode playing(false, true);
    Build(R"({"name": "LEVEL", "LevelController": {}, "children": [{"LevelCoinChest": {"instanceId": 7}},
                                                                         {"LevelRoullete": {"instanceId": 8}}]})");
    const auto level = ResourceHandler::LoadExistingLevel();
    RunFrames();

    const auto chest = Engine::Scene::FindComponent<CoinChestTarget>();
    ASSERT_TRUE(chest && chest->triggerCollider);
    EXPECT_EQ(chest->Object().Name(), "CoinChestTarget (7)");
    const auto wheel = Engine::Scene::FindComponent<Roullete>();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->Object().Name(), "Roullete (8)");
    // The trigger starts switched off and waits for the level's physics, so nothing can set it off
    // before the level runs.
    EXPECT_FALSE(chest->triggerCollider->IsEnabled());
    level->SetEnablePhysics(true);
    EXPECT_TRUE(chest->triggerCollider->IsEnabled());
}

TEST_F(LevelItemTest, AFinishPlatformIsFittedToTheRoadOrWithoutItsSourceMeshesDestroyedAndReported) {
    const Engine::Scene::ScopedMode playing(false, true);
    struct Case {
        const char* what;
        const char* levelObject;
        bool built;
    };
    // The first case has its parts complete, the second takes the mesh from the middle part, and
    // the third has no parts. The last two must end without a platform but with a level.
    for (const auto& [what, levelObject, built] : {
             Case{"the whole platform", R"({"name": "LevelObject", "use": "Prefabs/_Level/LevelFinishPlatform"})",
                  true},
             Case{"no middle mesh", R"({"name": "LevelObject", "use": "Prefabs/_Level/LevelFinishPlatform",
                                        "set": {"Middle": {"MeshFilter": null}}})",
                  false},
             Case{"no parts at all", R"({"name": "LevelObject"})", false},
         }) {
        SCOPED_TRACE(what);
        // Doubled braces come out as single ones in the JSON, and the lone pair is where the level
        // object of the case goes in.
        Build(fmt::format(R"({{"name": "LEVEL", "LevelController": {{}}, "children": [
            {{"name": "Finish", "LevelFinish": {{}}, "children": [{}]}}]}})",
                          levelObject));
        const auto level = ResourceHandler::LoadExistingLevel();
        ASSERT_TRUE(level);
        // The error must be there exactly when no platform was built, so the complete case also
        // checks that nothing of the kind was reported.
        EXPECT_EQ(TookError("  LevelObject not created"), !built);
        EXPECT_EQ(static_cast<bool>(level->finishPlatform), built);
        EXPECT_EQ(static_cast<bool>(Engine::Scene::FindComponent<FinishPlatform>(true)), built);
        if (built) {
            // However wide its source, the middle spans the road's width exactly.
            std::set<float> xs;
            const auto middle = level->finishPlatform->bobyMiddle->GetComponent<Engine::MeshRenderer>()->GetMesh();
            for (const Vector3& vertex : middle->Read().positions) xs.insert(vertex.x);
            // The set folds equal values together, so two entries mean that each vertex lies on
            // one edge or the other. The width is 1.41 + 1.41 = 2.82.
            EXPECT_THAT(xs, testing::ElementsAre(-1.41f, 1.41f));
        }
        // Removes the level before the next case, whose searches would otherwise find this
        // platform.
        Engine::DestroyImmediate(level->Object());
    }
}

TEST_F(LevelItemTest, AHalfPipeWearsItsPatternAtTheTroughsOwnScale) {
    // Measures how much of the texture runs across the mesh, as the largest u less the smallest,
    // so a shift of the whole pattern makes no difference.
    const auto acrossTexture = [](const Engine::Mesh& mesh) {
        const auto [low, high] = std::ranges::minmax(mesh.Read().uvs | std::views::transform(&Vector2::x));
        return high - low;
    };
    auto& halfPipe = Add<LevelHalfPipe>();
    const Engine::Mesh& made = *halfPipe.LevelObject().GetComponent<Engine::MeshRenderer>()->GetMesh();
    Engine::Mesh own;
    // The generator is run directly with the item's own resolution and backbone, which gives the
    // scale that the item's mesh has to match.
    BBCurve::GeneratorHalfPipe().GenerateRendererMesh(halfPipe.outsideResolutionRenderer, halfPipe.backbone, own);
    EXPECT_NEAR(acrossTexture(made), acrossTexture(own), 1e-3f);
}

TEST_F(LevelItemTest, APiecesMeshesHoldNoListsUntilReadAndMakeThemTheSameOnceThePiecesAreGone) {
    // Reads the running count of memory held by mesh lists, or 0 if there is no tally of that
    // name.
    const auto meshBytes = [] {
        for (const Engine::MemoryTally* tally : Engine::MemoryTally::All()) {
            if (tally->Name() == "meshes") return tally->Bytes();
        }
        return 0.0;
    };
    auto& first = Add<LevelTerrain>();
    // Each piece hangs on the one before it, so the meshes of the later pieces depend on the
    // earlier ones.
    auto& link = Add<LevelTerrainLink>(&first);
    auto& edge = Add<LevelTerrainEdge>(&link);
    std::vector<Engine::Asset<Engine::Mesh>> meshes;
    for (LevelItem* item : std::initializer_list<LevelItem*>{&first, &link, &edge}) {
        // Holding the assets here keeps the meshes alive when the pieces are destroyed below.
        meshes.push_back(item->LevelObject().GetComponent<Engine::MeshRenderer>()->GetMesh());
        meshes.push_back(item->LevelObject().GetComponent<Engine::MeshCollider>()->SharedMesh());
    }

    std::vector<Engine::Mesh::Lists> made;
    for (const auto& mesh : meshes) {
        SCOPED_TRACE(mesh->name);
        const double held = meshBytes();
        // The number of indices is available before the lists are read. The growth in bytes is
        // measured around both calls.
        EXPECT_GT(mesh->IndexCount(), 0U);
        // Keeps a copy of the lists, since the mesh may drop its own when they lie unread.
        made.push_back(mesh->Read());
        EXPECT_GT(meshBytes(), held);
        EXPECT_FALSE(made.back().positions.empty());
    }
    // The link and the edge continue the texture of the piece before them. Once the pieces are gone, and the lists
    // have lain unread, they are made again to the bit.
    for (LevelItem* item : std::initializer_list<LevelItem*>{&edge, &link, &first}) {
        Engine::DestroyImmediate(item->Object());
    }
    // Leaves time for the unread lists to be dropped, so that Read has to make them again without
    // the pieces.
    RunSeconds(5.0f);
    for (size_t i = 0; i < meshes.size(); ++i) {
        SCOPED_TRACE(meshes[i]->name);
        const Engine::Mesh::Lists& lists = meshes[i]->Read();
        EXPECT_EQ(lists.positions, made[i].positions);
        EXPECT_EQ(lists.normals, made[i].normals);
        EXPECT_EQ(lists.uvs, made[i].uvs);
        EXPECT_EQ(lists.submeshes, made[i].submeshes);
    }
}

TEST_F(LevelItemTest, TheBakeFindsMeshesAndStaticCollidersByTheWordsInNames) {
    Engine::SceneObject& root = Engine::SceneObject::Create("LEVEL");
    std::vector<Engine::Asset<Engine::Mesh>> made;
    // Creates an object with the parts asked for and notes each mesh in order, renderer before
    // collider. The expected lists below refer to these indices: 0 and 1 are the terrain's, 2 and
    // 3 the roadblock's, 4 the hammer's and 5 the moving platform's.
    const auto add = [&](const std::string& name, bool renderer, bool collider, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, &(parent ? *parent : root).GetTransform());
        if (renderer) object.AddComponent<Engine::MeshRenderer>().SetMesh(made.emplace_back(ItemMeshes::Create(name)));
        if (collider) {
            object.AddComponent<Engine::MeshCollider>().SetSharedMesh(
                made.emplace_back(ItemMeshes::Create(name + "_collider")));
        }
        return &object;
    };
    add("Terrain Normal (1)", true, true);                            // both meshes, a static collider
    add("Roadblock Skinable (2)", true, true);                        // no mesh, but a static collider
    add("Hammer (3)", true, false);                                   // the collider only if it has one
    add("Moving Platform", true, false, add("Group", false, false));  // found below another object
    add("Terrain Hidden", true, true)->SetActive(false);
    add("Coin", true, true);

    // The roadblock's meshes 2 and 3 are left out by name, and so are those of the switched-off
    // terrain and the coin.
    EXPECT_THAT(BakedObjects::PrepareCustomMeshes(root), testing::ElementsAre(made[0], made[1], made[4], made[5]));
    std::vector<std::string> statics;
    for (const auto& collider : BakedObjects::PrepareStaticColliders(root)) statics.push_back(collider->Name());
    EXPECT_THAT(statics, testing::ElementsAre("Terrain Normal (1)", "Roadblock Skinable (2)"));

    // A pipe is expected to have both meshes. Having neither, it adds nothing to the four already
    // found, and each lack is reported.
    add("Pipe (4)", false, false);
    EXPECT_EQ(BakedObjects::PrepareCustomMeshes(root).size(), 4U);
    EXPECT_TRUE(TookError("meshFilter is Null"));
    EXPECT_TRUE(TookError("meshCollider is Null"));
}

TEST_F(LevelItemTest, TheBakeFindsTheMeshesOfPlanksConveyorStepsAndCrates) {
    Engine::SceneObject& root = Engine::SceneObject::Create("LEVEL");
    // The return type is spelled out so that the lambda gives a reference. A deduced type would
    // try to copy the object.
    const auto object = [&](std::string name, Engine::SceneObject& parent) -> Engine::SceneObject& {
        return Engine::SceneObject::Create(std::move(name), &parent.GetTransform());
    };
    // Puts a new mesh on the object and returns it, so that the test can compare it with what the
    // bake finds.
    const auto shown = [](Engine::SceneObject& holder, std::string name) {
        auto mesh = ItemMeshes::Create(std::move(name));
        holder.AddComponent<Engine::MeshRenderer>().SetMesh(mesh);
        return mesh;
    };

    Engine::SceneObject& hingeObject = object("Hinge Platform", root);
    auto& hinge = hingeObject.AddComponent<HingePlatform>();
    hinge.platform = &object("Plank", hingeObject);
    const auto plank = shown(*hinge.platform, "plank");

    Engine::SceneObject& conveyorObject = object("Conveyor", root);
    auto& conveyor = conveyorObject.AddComponent<Conveyor>();
    // The front step is found by its name, whereas the back step is known through the conveyor's
    // own field, so its object can have any name.
    const auto step = shown(object("Conveyor Step Front", conveyorObject), "step");
    Engine::SceneObject& back = object("Back", conveyorObject);
    // The back step starts with a mesh of its own. The bake replaces it, and this mesh does not
    // appear in the result.
    shown(back, "back");
    conveyor.visualStepBack = &back.GetTransform();

    auto& crates = object("Object Spawner", root).AddComponent<ObjectSpawner>();
    // The crate's mesh counts because the spawner throws boxes. The second spawner keeps its
    // default type, so its box mesh is passed over.
    crates.objectType = ObjectSpawner::ObjectType::box;
    crates.boxMesh = ItemMeshes::Create("crate");
    object("Object Spawner (balls)", root).AddComponent<ObjectSpawner>().boxMesh = ItemMeshes::Create("unused");

    EXPECT_THAT(BakedObjects::PrepareCustomMeshes(root), testing::ElementsAre(plank, step, crates.boxMesh));
    EXPECT_EQ(back.GetComponent<Engine::MeshRenderer>()->GetMesh(), step);  // the back step shares the front's

    // A box spawner without a mesh is reported by name, and the meshes of the other objects are
    // still returned.
    crates.boxMesh = {};
    EXPECT_THAT(BakedObjects::PrepareCustomMeshes(root), testing::ElementsAre(plank, step));
    EXPECT_TRUE(TookError("meshFilter.sharedMesh is Null: Object Spawner"));
}

}  // namespace
}  // namespace Vessa
