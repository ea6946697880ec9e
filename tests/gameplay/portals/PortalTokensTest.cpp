/*
 * Checks the parts of the token portal: the hollow ring mesh, the tokens that fly to the ring and
 * circle it, the ring's own opening and swelling, and the stencil numbers of bonus portals. Tokens
 * are added over several frames, either straight to the ring or as a batch from a given point, and
 * go to a pool when the effect is cleared. The timed tests step through an animation and look at
 * it just before and just after a turning point.
 */
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/portals/BonusLevelPortalController.h"
#include "gameplay/portals/HollowCircle.h"
#include "gameplay/portals/PortalParticlesController.h"
#include "gameplay/portals/PortalTokenAnimation.h"
#include "support/EngineTest.h"

namespace {

class PortalTokensTest : public EngineTest {
protected:
    // The token template and the swirl are inactive from the start, and the second lookup passes
    // true so that inactive objects are searched too.
    PortalTokensTest() {
        Engine::SceneObject& root = Build(R"({
            "PortalTokenAnimation": { "tokenTemplate": "Token", "particlesController": "Rings" },
            "children": [
                { "name": "Token", "active": false },
                { "name": "Rings", "PortalParticlesController": { "SwirlPlane": "Swirl" },
                  "children": [{ "name": "Swirl", "active": false, "MeshRenderer": {} }] } ] })");
        tokens = root.GetComponent<PortalTokenAnimation>();
        rings = root.GetComponentInChildren<PortalParticlesController>(true);
    }

    /// Where each token stands on the ring, in degrees from x and metres from the centre.
    static std::vector<std::pair<float, float>> Places(const std::vector<Engine::Ref<Engine::SceneObject>>& list) {
        std::vector<std::pair<float, float>> places;
        for (const auto& token : list) {
            const Vector3 at = token->GetTransform().LocalPosition();
            float angle = glm::degrees(std::atan2(at.y, at.x));
            // atan2 gives -180 to 180 degrees, so a token at (0, -5) comes out as -90 and becomes
            // 270. Sorting then runs once round the ring from the x axis, and neighbours in the
            // list are neighbours on the ring.
            if (angle < 0.0f) angle += 360.0f;
            places.emplace_back(angle, glm::length(Vector2(at)));
        }
        std::ranges::sort(places);
        return places;
    }

    Engine::Ref<PortalTokenAnimation> tokens;
    Engine::Ref<PortalParticlesController> rings;
};

TEST(HollowCircleTest, TwoFacesOfFourVerticesASegmentCloseOntoTheFirst) {
    const auto mesh = HollowCircle::MakeMesh(1.0f, 0.5f, 36);
    EXPECT_EQ(mesh->Read().positions.size(), 144u);
    const auto& indices = mesh->Read().submeshes.front();
    ASSERT_EQ(indices.size(), 432u);
    // Each segment has 4 vertices and 12 indices: 36 × 4 = 144 and 36 × 12 = 432. The last segment
    // starts at vertex 35 × 4 = 140 and must join vertices 0 to 3, not 144 to 147, which do not
    // exist.
    const std::vector<uint32_t> last(indices.end() - 12, indices.end());
    EXPECT_EQ(last, (std::vector<uint32_t>{140, 141, 0, 0, 141, 1, 142, 2, 143, 3, 143, 2}));
    EXPECT_THAT(mesh->Read().positions[1], IsNear(Vector3(0.5f, 0.01f, 0.0f), 1e-6f));
    EXPECT_THAT(mesh->Read().positions[2], IsNear(Vector3(1.0f, -0.01f, 0.0f), 1e-6f));
}

TEST_F(PortalTokensTest, TheRingTakesATokenAFrameAndABatchSpreadsEvenlyRoundIt) {
    tokens->StartEffectWithTokens(10);
    // Ten tokens at one a frame need ten frames, and two are to spare. Ten on a ring stand 360 /
    // 10 = 36 degrees apart, with 6 degrees allowed as they are still moving.
    RunFrames(12);
    ASSERT_EQ(tokens->RingTokens().size(), 10u);
    EXPECT_TRUE(rings->IsActive());
    const auto ring = Places(tokens->RingTokens());
    for (std::size_t i = 1; i < ring.size(); ++i) EXPECT_NEAR(ring[i].first - ring[i - 1].first, 36.0f, 6.0f);
    for (const auto& [angle, radius] : ring) EXPECT_THAT(radius, testing::AllOf(testing::Ge(4.7f), testing::Le(5.0f)));

    // Standing still on the ring once there, the batch shows where each token was sent.
    tokens->constantMoveSpeed = 0.0f;
    tokens->AnimateTokensWithSpherePosition(20, {0.0f, -3.0f, -2.0f});
    RunSeconds(0.9f);
    // The batch is let out over time: at 0.9 s some tokens are still to come, and by 1 s the last
    // has joined.
    EXPECT_LT(tokens->AddedTokens().size(), 20u);
    RunSeconds(0.1f);
    EXPECT_EQ(tokens->AddedTokens().size(), 20u);
    // Two seconds of flight, then at most 0.4 + 0.07 × 20 s of spreading, and they stand 18 degrees apart.
    RunSeconds(4.0f);
    // The longest case is 2 + 0.4 + 0.07 × 20 = 3.8 s, so after 4 s the tokens have settled and
    // the tolerance can be tight.
    const auto batch = Places(tokens->AddedTokens());
    ASSERT_EQ(batch.size(), 20u);
    for (std::size_t i = 1; i < batch.size(); ++i) EXPECT_NEAR(batch[i].first - batch[i - 1].first, 18.0f, 0.01f);

    tokens->StopAndClear();
    EXPECT_TRUE(tokens->RingTokens().empty());
    EXPECT_TRUE(tokens->AddedTokens().empty());
    // The 10 ring tokens and the 20 of the batch come back to the same pool.
    EXPECT_EQ(tokens->PooledCount(), 30u);
    // Only the pool's holder, which is hidden, keeps them.
    for (const auto& shown : tokens->Object().GetComponentsInChildren<Engine::Transform>(false)) {
        EXPECT_EQ(shown->Object().Name().find("Token"), std::string::npos) << "a token outside the pool";
    }
    EXPECT_FALSE(rings->IsActive());
}

TEST_F(PortalTokensTest, AddingToAnInactiveRingStartsItFromClosedWide) {
    rings->StartAddTokensAnimation();
    EXPECT_FLOAT_EQ(rings->RingInnerRadius(), 2.5f);
    RunSeconds(1.5f);
    EXPECT_NEAR(rings->RingInnerRadius(), 1.4f, 1e-3f);
    rings->Activate(true);
    rings->StartAddTokensAnimation();
    // An already active ring starts narrowing from 2.0, where the inactive one started from 2.5.
    EXPECT_FLOAT_EQ(rings->RingInnerRadius(), 2.0f);
}

TEST_F(PortalTokensTest, ABatchAddedDuringTheRingsSwellSwellsOnFromTheSizeItFinds) {
    rings->Activate(true);
    rings->StartAddTokensAnimation();
    RunSeconds(3.5f);
    const float midSwell = rings->GetTransform().LocalScale().x;
    ASSERT_GT(midSwell, 1.05f);
    // The second call comes with the ring already enlarged. It must keep that scale and not snap
    // back to 1, which would show as a jump.
    rings->StartAddTokensAnimation();
    RunSeconds(3.0f);
    EXPECT_GE(rings->GetTransform().LocalScale().x, midSwell - 1e-4f);
    // The new swell begins about 3 s after the call. Up to then the scale holds, 0.05 s later it
    // has grown, and 1.5 s after that it is back at exactly 1.
    RunSeconds(0.05f);
    EXPECT_GT(rings->GetTransform().LocalScale().x, midSwell);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(rings->GetTransform().LocalScale().x, 1.0f);
}

// The count is shared by the controllers, as each sits on its own object. It runs from 1 to 1001
// and then starts again, so the 1002nd portal has the same reference as the first.
TEST_F(PortalTokensTest, StencilPortalsTakeTheNextReferenceAndTheCountStartsAgainAfterAThousand) {
    std::vector<int> ids;
    ids.reserve(1002);
    for (int i = 0; i < 1002; ++i) {
        ids.push_back(Engine::SceneObject::Create("Portal").AddComponent<BonusLevelPortalController>().StencilId());
    }
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[999], 1000);
    EXPECT_EQ(ids[1000], 1001);
    EXPECT_EQ(ids[1001], 1);
}

}  // namespace
