/*
 * Checks the small components that move scenery: rotators, movers between two points, bobbers,
 * texture scrollers, an aligner and the tutorial's spring bumper. Each is put on a bare object,
 * given its settings through public fields and then run for a set time, and the resulting
 * transform or material is compared with a value worked out by hand. Some follow unscaled time and
 * go on while the game is paused. The last test uses a real sky, whose scenery moves or rests
 * depending on how the sky is bound to a camera.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/scenery/AlignForwardToWorldUp.h"
#include "gameplay/environment/scenery/DecorBobbingMovement.h"
#include "gameplay/environment/scenery/DecorMoveFromAToB.h"
#include "gameplay/environment/scenery/DecorMoveUV.h"
#include "gameplay/environment/scenery/DecorRotate.h"
#include "gameplay/environment/scenery/DecorRotateFromAToB.h"
#include "gameplay/environment/scenery/GameObjectBobbingRotator.h"
#include "gameplay/environment/scenery/GameObjectRotator.h"
#include "gameplay/environment/sky/SkyInstanceSet.h"
#include "gameplay/environment/sky/SkyboxManager.h"
#include "gameplay/tutorials/TutorialBump.h"
#include "gameplay/tutorials/TutorialBumpLeg.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class DecorTest : public EngineTest {
protected:
    static Engine::SceneObject& Make(const char* name) { return Engine::SceneObject::Create(name); }
    static float Yaw(const Engine::SceneObject& object) { return object.GetTransform().LocalEulerAngles().y; }
};

TEST_F(DecorTest, ARotatorTicksAWholeTurnStepWhereADecorRotatorTicksOneFramesWorth) {
    auto& rotator = Make("rotator").AddComponent<GameObjectRotator>();
    rotator.speed = {0, 90, 0};
    rotator.continuous = false;
    auto& decor = Make("decor").AddComponent<DecorRotate>();
    decor.rotationSpeed = {0, 90, 0};
    decor.continuousRotation = false;
    decor.discreteRotationInterval = 1.0f;
    RunFrames();
    // The yaw is taken after the first frame, so a tick that falls on that frame does not count
    // towards the second that follows.
    const float rotatorAtFirst = Yaw(rotator.Object()), decorAtFirst = Yaw(decor.Object());
    RunSeconds(1.0f);
    // Both have ticked once more. The rotator turns by its full speed of 90 degrees per tick; the
    // other turns by the speed times one frame, 90 / stepsPerSecond. The same settings therefore
    // give very different motion in the two components.
    EXPECT_NEAR(Math::DeltaAngle(rotatorAtFirst, Yaw(rotator.Object())), 90.0f, 1e-3f);
    EXPECT_NEAR(Math::DeltaAngle(decorAtFirst, Yaw(decor.Object())), 90.0f / Engine::Time::stepsPerSecond, 1e-3f);
}

TEST_F(DecorTest, OnRealTimeScenerysMovesOnWhileTheGameIsPausedButTheBobbingRotatorHoldsItsHeight) {
    auto& spinner = Make("spinner").AddComponent<DecorRotate>();
    spinner.rotationSpeed = {0, 30, 0};
    spinner.useUnscaledTime = true;
    auto& slider = Make("slider").AddComponent<DecorMoveFromAToB>();
    slider.useUnscaledTime = true;
    slider.moveSpeed = 1.0f;
    slider.pointB = {10, 0, 0};
    auto& bobber = Make("bobber").AddComponent<GameObjectBobbingRotator>();
    bobber.useUnscaledTime = true;
    bobber.speed = {0, 30, 0};
    RunSeconds(0.5f);

    // With the time scale at 0 only unscaled time goes on. The poses are read after the change, so
    // what differs later was moved during the pause.
    Engine::Time::SetTimeScale(0.0f);
    const float spun = Yaw(spinner.Object()), turned = Yaw(bobber.Object());
    const float slid = slider.GetTransform().LocalPosition().x, height = bobber.GetTransform().Position().y;
    RunSeconds(1.0f);
    // Put back before the checks, so the scale does not stay at 0 for what runs next.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(Math::DeltaAngle(spun, Yaw(spinner.Object())), 30.0f, 1.0f);
    EXPECT_NEAR(Math::DeltaAngle(turned, Yaw(bobber.Object())), 30.0f, 1.0f);
    // At 1 m a second the slider is about 1.5 m along its 10 m leg by now, far from the end where
    // a loop would disturb the sum.
    EXPECT_NEAR(slider.GetTransform().LocalPosition().x - slid, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(bobber.GetTransform().Position().y, height);
}

TEST_F(DecorTest, AMoverFromAToBTurnsRoundJumpsBackOrStopsAtTheEndOfItsLeg) {
    // From x 0 towards B at x 2, 4 m a second: the first leg ends after half a second.
    const struct {
        Engine::LoopType loop;
        float later;  // x, 0.875 s in
    } cases[] = {
        {Engine::LoopType::Yoyo, 0.5f}, {Engine::LoopType::Restart, 1.5f}, {Engine::LoopType::Incremental, 2.0f}};
    for (const auto& [loop, later] : cases) {
        auto& mover = Make("mover").AddComponent<DecorMoveFromAToB>();
        mover.moveSpeed = 4.0f;
        mover.pointB = {2, 0, 0};
        mover.loopType = loop;
        RunSeconds(0.25f);
        EXPECT_NEAR(mover.GetTransform().LocalPosition().x, 1.0f, 0.1f) << static_cast<int>(loop);
        // At 0.875 s the mover is 0.375 s past the end of its first leg, worth 1.5 m. A yoyo is
        // back at 2 - 1.5 = 0.5, a restart is at 1.5 from A, and the incremental one has stayed at
        // 2.
        RunSeconds(0.625f);
        EXPECT_NEAR(mover.GetTransform().LocalPosition().x, later, 0.1f) << static_cast<int>(loop);
        Engine::DestroyImmediate(mover.Object());
    }

    // The same with turns, 0.6 s in: a yoyo swings back, a restart starts the swing again.
    for (const auto& [loop, later] : {std::pair{Engine::LoopType::Yoyo, 36.0f}, {Engine::LoopType::Restart, 9.0f}}) {
        auto& swing = Make("swing").AddComponent<DecorRotateFromAToB>();
        swing.rotationSpeed = 90.0f;
        swing.rotationA = {0, 0, 0};
        swing.rotationB = {0, 45, 0};
        swing.loopType = loop;
        // 45 degrees at 90 a second take 0.5 s, so 0.1 s or 9 degrees belong to the second swing:
        // 45 - 9 = 36 for the yoyo and 9 for the restart.
        RunSeconds(0.6f);
        EXPECT_NEAR(Yaw(swing.Object()), later, 2.0f) << static_cast<int>(loop);
        Engine::DestroyImmediate(swing.Object());
    }
}

TEST_F(DecorTest, ABobberSwaysOnItsWaveAndAScrollerMovesItsOwnMaterialsTexture) {
    auto& bobber = Make("bobber").AddComponent<DecorBobbingMovement>();
    // Placed before the first frame, because the bobber sways about the position it finds when it
    // starts.
    bobber.GetTransform().SetLocalPosition({1, 2, 3});
    bobber.bobbingAmplitude = {0, 0.5f, 0};
    bobber.bobbingSpeed = {0, 2, 0};
    RunFrames();
    const float start = Engine::Time::Now();
    RunSeconds(0.4f);
    const float t = Engine::Time::Now();
    // The wave runs on the engine's clock, not on the time since the bobber appeared, so bobbers
    // with equal settings move in step. An axis with zero amplitude keeps its place.
    EXPECT_NEAR(bobber.GetTransform().LocalPosition().y, 2.0f + 0.5f * std::sin(2.0f * t), 1e-4f);
    EXPECT_GT(t, start);
    EXPECT_FLOAT_EQ(bobber.GetTransform().LocalPosition().x, 1.0f);

    auto& banner = Make("banner");
    auto shared = std::make_shared<Engine::Material>();
    // The same material fills both slots. The scroller must give slot 1 a copy of its own, or its
    // offset would also show in slot 0 and on everything else that uses the material.
    banner.AddComponent<Engine::MeshRenderer>().SetSharedMaterials({shared, shared});
    auto& scroller = banner.AddComponent<DecorMoveUV>();
    scroller.moveSpeed = {0, 0.5f};
    scroller.materialIndex = 1;
    RunSeconds(2.0f);
    const auto& renderer = *banner.GetComponent<Engine::MeshRenderer>();
    // 2 s at 0.5 a second make an offset of 1.0, and it is not wrapped back to 0 there.
    EXPECT_NEAR(renderer.SharedMaterial(1)->GetTextureOffset("_MainTex").y, 1.0f, 0.02f);
    EXPECT_EQ(renderer.SharedMaterial(0), shared);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2(0.0f));
}

TEST_F(DecorTest, AnAlignerTurnsItsObjectsFaceToTheSkyOnceAndGoes) {
    auto& parent = Make("parent");
    // The pitch of 30 degrees matters: a level parent's up has no horizontal part, and normalising
    // the flattened vector would then divide by zero.
    parent.GetTransform().SetRotation(Math::Euler(30, 40, 0));
    auto& child = Engine::SceneObject::Create("face", &parent.GetTransform());
    child.AddComponent<AlignForwardToWorldUp>();
    RunFrames(2);
    EXPECT_THAT(child.GetTransform().Forward(), IsNear(Math::up, 1e-5f));
    // With the face pointing to the sky, the turn about the vertical is still free. It is settled
    // by the parent's up laid flat on the ground.
    const Vector3 flatUp = Math::Normalized(Vector3(parent.GetTransform().Up().x, 0, parent.GetTransform().Up().z));
    EXPECT_THAT(child.GetTransform().Up(), IsNear(flatUp, 1e-5f));
    EXPECT_FALSE(child.GetComponent<AlignForwardToWorldUp>());
}

TEST_F(DecorTest, TheLessonsSpringBumperLaysItselfOutForItsSizeAndSpringsOut) {
    auto& root = Make("bump");
    const auto part = [&](const char* name, Engine::Transform& parent) -> Engine::Transform& {
        return Engine::SceneObject::Create(name, &parent).GetTransform();
    };
    // Builds the rig by hand. The pad's three pieces and the leg's outer end hang under the bumper
    // and travel with it, while the leg's inner end stays with the root, so the leg has to stretch
    // as the pad moves out.
    auto& bump = root.AddComponent<TutorialBump>();
    Engine::Transform& base = root.GetTransform();
    bump.bumperBase = part("Base", base);
    bump.bumper = part("Bumper", base);
    bump.bumperL = part("L", *bump.bumper);
    bump.bumperC = part("C", *bump.bumper);
    bump.bumperR = part("R", *bump.bumper);
    bump.leg_R_0 = part("R0", base);
    bump.leg_R_1 = part("R1", *bump.bumper);
    auto& leg = Engine::SceneObject::Create("LegR", &base).AddComponent<TutorialBumpLeg>();
    leg.leg_0 = bump.leg_R_0;
    leg.leg_1 = bump.leg_R_1;
    leg.piston = part("Piston", leg.GetTransform());
    leg.coils = {part("Coil0", leg.GetTransform()), part("Coil1", leg.GetTransform())};
    bump.leg_R = leg;

    // The size is held between 1.6 and 10. Size 4 comes last because the checks after the loop
    // read the layout it leaves.
    for (const auto& [size, laidOut] : {std::pair{0.5f, 1.6f}, {20.0f, 10.0f}, {4.0f, 4.0f}}) {
        bump.size = size;
        bump.SetActivated(false);
        EXPECT_FLOAT_EQ(bump.size, laidOut);
        // At size 4 the middle piece is 3.5 wide and the right piece sits at 1.75, just where the
        // middle one ends. The leg stands a quarter of the size in from the edge, held to 0.4 to
        // 1: at 2 - 1 = 1 here, and at 0.8 - 0.4 = 0.4 for size 1.6.
        EXPECT_FLOAT_EQ(bump.bumperC->LocalScale().x, laidOut - 0.5f);
        EXPECT_FLOAT_EQ(bump.bumperR->LocalPosition().x, laidOut / 2 - 0.25f);
        EXPECT_FLOAT_EQ(bump.leg_R_0->LocalPosition().x, laidOut / 2 - std::clamp(laidOut / 4, 0.4f, 1.0f));
    }
    // At rest the pad stands half a metre out, and the leg runs straight to it.
    EXPECT_FLOAT_EQ(bump.bumper->LocalPosition().z, 0.5f);
    EXPECT_NEAR(leg.size, 0.5f, 1e-5f);
    EXPECT_NEAR(leg.pistonAngle, 90.0f, 1e-3f);
    EXPECT_NEAR(leg.piston->LocalScale().z, 0.5f * TutorialBumpLeg::pistonStretch, 1e-5f);
    // Two coils share the leg's 0.5, so each has 0.25. The second begins at 0.25 and sits a third
    // of its share further on, at about 0.333.
    EXPECT_NEAR(leg.coils[1]->LocalPosition().z, 0.5f / 2 / 3 + 0.5f / 2, 1e-5f);

    bump.Activate();
    RunSeconds(0.25f);
    EXPECT_GT(bump.bumperExtent, 0.5f);
    // Now 0.6 s in, the pad has come to rest fully out at 1 with its shake gone, and the leg has
    // followed it to the same length.
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(bump.bumperExtent, 1.0f);
    EXPECT_FLOAT_EQ(bump.bumperShake, 0.0f);
    EXPECT_NEAR(leg.size, 1.0f, 1e-5f);
}

TEST_F(DecorTest, ScenerySeenOnlyThroughAWindowHoldsStillAndMovesOnBehindTheCourse) {
    // Moving, it would have the window drawn afresh every frame.
    const auto camera = Build(R"({ "Camera": {} })").GetComponent<Engine::Camera>();
    // The setter gets the camera before the sky is requested.
    EnvironmentSetter::instance().SetGameDetails(camera, nullptr);
    SkyInstanceSet set;
    const Engine::Ref<SkyboxManager> sky = set.Request(ResourceHandler::LoadEnvironment("Space"));
    ASSERT_TRUE(sky);
    const auto planets = sky->Object().GetComponentsInChildren<DecorRotate>(true);
    // Stops the test if the sky holds no rotating scenery, since planets[0] is read below.
    ASSERT_FALSE(planets.empty());
    ASSERT_TRUE(sky->BindView(*camera, std::make_shared<Engine::RenderTexture>(16, 16)));
    const Quaternion before = planets[0]->GetTransform().Rotation();
    RunSeconds(0.5f);
    EXPECT_LT(Math::Angle(before, planets[0]->GetTransform().Rotation()), 1e-3f);

    // The window's binding is released before the sky is bound to the main view. The later angle
    // is measured from the same first pose, which the check above has shown to be unchanged.
    sky->Unbind();
    sky->BindMain(*camera);
    RunSeconds(0.5f);
    EXPECT_GT(Math::Angle(before, planets[0]->GetTransform().Rotation()), 1.0f);
}

}  // namespace
}  // namespace Vessa
