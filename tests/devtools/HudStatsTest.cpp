#include "devtools/HudStats.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using HudStatsTest = EngineTest;

// Each kind of collider counts once on an object that has two; a kinematic body is told apart; objects on the ignored
// layer count for nothing; kinds that no object has get no line.
TEST_F(HudStatsTest, CountsCollidersByKindAndBodiesAndSkipsTheIgnoredLayer) {
    auto& hud = *Build(R"({"HudStats": {}})").GetComponent<HudStats>();
    Build(R"({"BoxCollider": {}, "SphereCollider": {}, "Rigidbody": {"isKinematic": true}})");
    Build(R"({"active": false, "Rigidbody": {}})");
    Build(R"({"BoxCollider": {}})").SetLayer(HudStats::ignoredLayer);
    hud.RefreshStats();
    EXPECT_EQ(hud.Count("total"), 3);
    EXPECT_EQ(hud.Count("active"), 2);
    EXPECT_EQ(hud.Count("inactive"), 1);
    EXPECT_EQ(hud.Count("cBox"), 1);
    EXPECT_EQ(hud.Count("cSphere"), 1);
    const std::string text = hud.StringStats();
    EXPECT_NE(text.find("\n Colliders: 2\n      Box: 1\n      Sphere: 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n Rigidbobies: 2\n      Kinematic: 1\n      Non-Kinematic: 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("Capsule"), std::string::npos);
    EXPECT_EQ(text.find("Static Vertices"), std::string::npos);
}

TEST_F(HudStatsTest, TheHolderRemovesItselfAndWhatItHolds) {
    Build(R"({"name": "Holder", "HudParent": {}, "children": [{"name": "Helper"}]})");
    RunFrames(1);
    EXPECT_FALSE(Engine::Scene::Find("Holder"));
    EXPECT_FALSE(Engine::Scene::Find("Helper"));
}

}  // namespace
