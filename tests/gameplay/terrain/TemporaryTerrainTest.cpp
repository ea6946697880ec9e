/*
 * Makes a fading piece of road vanish and checks that both ways of putting the ball back, a
 * respawn and a level reset, make it whole again at once. The same piece goes through both in
 * turn, so it must also be able to fade a second time.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/terrain/TemporaryTerrain.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

class TemporaryTerrainTest : public CourseTest {
protected:
    Level& Load() {
        Level& level = MakeCourse("road 5 | fading 4 fadeTime=0.5");
        EXPECT_TRUE(LoadCourse(level));
        level.SetEnablePhysics(true);
        return level;
    }

    static bool IsThere(const TemporaryTerrain& piece) {
        // Both must agree: a piece that is seen but not solid, or solid but not seen, does not
        // count as there.
        return piece.theCollider->IsEnabled() && piece.GetComponent<Engine::Renderer>()->IsEnabled();
    }
};

TEST_F(TemporaryTerrainTest, AVanishedPieceIsWholeAgainWhenTheBallIsPutBack) {
    const Engine::Ref<Gameplay> gameplay = Engine::Instantiate("Prefabs/Game").GetComponent<Gameplay>();
    Level& level = Load();
    const auto piece = level.Object().GetComponentInChildren<TemporaryTerrain>();
    ASSERT_TRUE(piece);

    const std::function<void()> waysBack[] = {[&] { gameplay->OnSphereRespawned(); }, [&] { level.ResetLevel(); }};
    for (const auto& putBack : waysBack) {
        piece->Activate();
        // With a fadeTime of 0.5 s the piece still holds after 0.3 s and is gone after 1.1 s.
        RunSeconds(0.3f);
        EXPECT_TRUE(IsThere(*piece));
        RunSeconds(0.8f);
        EXPECT_FALSE(IsThere(*piece));
        putBack();
        EXPECT_TRUE(IsThere(*piece));
    }

    // A level that has gone hears no more of the ball.
    level.Destroy();
    RunFrames();
    gameplay->OnSphereRespawned();
}

}  // namespace
}  // namespace Vessa
