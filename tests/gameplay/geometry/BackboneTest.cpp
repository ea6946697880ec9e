/*
 * Checks the maths beneath the generated geometry, from single curves and waves up to the path
 * sampled from them. Curve and wave values are compared with known numbers and with their own
 * derivatives; a backbone then turns such waves into a row of nodes, and the node tests cover the
 * frame each node carries and the blending between two of them. Expected values are simple enough
 * to work out by hand.
 */
#include "gameplay/geometry/Backbone.h"
#include "gameplay/geometry/Curve.h"
#include "support/EngineTest.h"

namespace Vessa::BBCurve {
namespace {

using namespace LevelEditorShared;

TEST(CurveTest, GivesKnownValues) {
    // The easing values follow from the usual formulas: EaseInOutCubic at 0.25 is 4 * 0.25^3 =
    // 0.0625, and EaseInOutQuint at 0.75 is 1 - 16 * 0.25^5 = 0.984375. EaseOutQuad at 1.1 gives
    // 1.1 * (2 - 1.1) = 0.99, which shows that t is not clamped to 1.
    const struct {
        CurveType type;
        float t, parameter, value;
    } cases[] = {{CurveType::EaseOutQuad, 1.1f, 0, 0.99f},
                 {CurveType::EaseInOutCubic, 0.25f, 0, 0.0625f},
                 {CurveType::EaseInOutQuint, 0.75f, 0, 0.984375f},
                 {CurveType::EaseInOutSine, 0.25f, 0, 0.146447f},
                 {CurveType::EaseInQuart, 0.5f, 0, 0.0625f},
                 {CurveType::Sine, 1, -90, 1},
                 {CurveType::Cosine, 1, -90, -1},
                 {CurveType::Null, 0.5f, 0, 0}};
    for (const auto& [type, t, parameter, value] : cases) {
        EXPECT_NEAR(Curve::GetValue(t, type, parameter), value, 1e-5f) << Engine::EnumName(type);
    }
    EXPECT_EQ(Curve::GetTypeForAllCurvesIndex(4), CurveType::Null);
    EXPECT_EQ(Curve::GetTypeForLinearCurvesIndex(Curve::GetLinearCurvesIndexOf(CurveType::EaseOutQuint)),
              CurveType::EaseOutQuint);
    // A curve outside the linear list has index -1, so a caller must check before using the result
    // as an index.
    EXPECT_EQ(Curve::GetLinearCurvesIndexOf(CurveType::Zero), -1);
}

TEST(CurveTest, DerivativesAreTheSlopesOfTheValues) {
    constexpr float h = 1e-3f;
    // The samples keep clear of 0.5, where the in-out curves change formula, so that t - h and t +
    // h fall on the same piece.
    for (const float t : {0.1f, 0.35f, 0.6f, 0.9f}) {
        for (const CurveType type : Engine::EnumValues<CurveType>()) {
            const float slope = (Curve::GetValue(t + h, type, 70) - Curve::GetValue(t - h, type, 70)) / (2 * h);
            EXPECT_NEAR(Curve::GetDerivative(t, type, 70), slope, 0.01f) << Engine::EnumName(type);
        }
        for (const WaveType type : Engine::EnumValues<WaveType>()) {
            // The arcs give the slope over half a period, whatever their phases.
            const float scale = type == WaveType::ArcCos || type == WaveType::ArcSin ? 2.0f : 1.0f;
            const float slope =
                (Wave::GetValue(t + h, type, 0.3f, 1.3f, -70) - Wave::GetValue(t - h, type, 0.3f, 1.3f, -70)) / (2 * h);
            EXPECT_NEAR(Wave::GetDerivative(t, type, 0.3f, 1.3f, -70) * scale, slope, 0.02f) << Engine::EnumName(type);
        }
    }
}

// The segment length is an upper limit: 4 m at 3 m each needs two segments, so nodes lie 2 m
// apart. An extra distance of -1 asks for no extra node. In the last case the start adds a node at
// 1, while the one 3 m before the end falls on the node already at 3 and is not doubled. In the
// third the nodes are already 0.75 m apart, and no extra appears.
TEST(BackboneTest, SpacesItsNodesEvenlyWithExtraOnesNearTheEnds) {
    const struct {
        float length, segment, extraStart, extraEnd;
        std::vector<float> distances;
    } cases[] = {{4, 1, -1, -1, {0, 1, 2, 3, 4}},
                 {4, 3, -1, -1, {0, 2, 4}},
                 {1.5f, 1, 1, 1, {0, 0.75f, 1.5f}},
                 {6, 3, 1, 3, {0, 1, 3, 6}}};
    for (const auto& [length, segment, extraStart, extraEnd, distances] : cases) {
        Backbone backbone;
        backbone.zScale = length;
        std::vector<float> found;
        for (const BackboneNode& node : backbone.GetNodes(segment, extraStart, extraEnd))
            found.push_back(node.position.z);
        EXPECT_THAT(found, testing::Pointwise(testing::FloatNear(1e-4f), distances));
    }
}

TEST(BackboneTest, DrawsABankedQuarterCircleOnlyWithBothItsWaves) {
    Backbone backbone({.xWave = WaveType::CircleCos, .xScale = 20, .zScale = 20, .twistInitial = 90, .arcDegrees = 90});
    EXPECT_TRUE(backbone.GetNodes(1.0f).empty());

    backbone.zWave = WaveType::CircleSin;
    const BackboneNode end = backbone.GetNodes(1.0f).back();
    // The scale of 20 is the circle's diameter, so the radius is 10 and a quarter of it measures
    // 10 * pi / 2 = 5 * pi. The path sets off along z and ends heading right, at (10, 0, 10); the
    // twist of 90 degrees turns the node's right side up.
    EXPECT_NEAR(end.distanceTo0, 5 * Math::pi, 1e-3f);
    EXPECT_THAT(end.position, IsNear(Vector3(10, 0, 10), 1e-4f));
    EXPECT_THAT(end.Forward(), IsNear(Math::right, 1e-4f));
    EXPECT_THAT(end.TransformDirection(Math::right), IsNear(Math::up, 1e-4f));

    EXPECT_FALSE(backbone.IsDirty());
    backbone.arcDegrees = 180;
    // Length() notices the changed field by itself and measures the half circle, 10 * pi, instead
    // of returning the quarter's length.
    EXPECT_NEAR(backbone.Length(), 10 * Math::pi, 1e-3f);
}

// Valid and invalid are not opposites: with no lock or with all three, both are false, so neither
// can stand in for the negation of the other.
TEST(BackboneTest, AnArcIsLockedToTwoAxes) {
    for (const auto& [locks, count, valid, invalid] : {std::tuple{ArcLocks{}, 0, false, false},
                                                       {ArcLocks{.arcY = true}, 1, false, true},
                                                       {ArcLocks{.arcX = true, .arcZ = true}, 2, true, false},
                                                       {ArcLocks{true, true, true}, 3, false, false}}) {
        EXPECT_EQ(locks.lockCount(), count);
        EXPECT_EQ(locks.IsValidArc(), valid);
        EXPECT_EQ(locks.IsInvalidArc(), invalid);
    }
}

// The nodes are const, yet their rotation changes on use, so even a read can write to a node.
TEST(BackboneNodeTest, AZeroRotationBecomesTheIdentityOnFirstUse) {
    const BackboneNode node{.position = {1, 2, 3}, .rotation = Quaternion(0, 0, 0, 0)};
    EXPECT_THAT(node.TransformPoint({1, 0, 0}), IsNear(Vector3(2, 2, 3), 1e-6f));
    EXPECT_EQ(node.rotation, Math::identity);
    EXPECT_THAT(node.InverseTransformPoint({1, 2, 4}), IsNear(Math::forward, 1e-6f));

    // A fresh node is needed because the first one has already been repaired; the matrix has to
    // make the same repair when it is the first thing asked for.
    const BackboneNode matrixFirst{.rotation = Quaternion(0, 0, 0, 0)};
    EXPECT_EQ(matrixFirst.LocalToWorldMatrix(), Matrix4(1.0f));
    EXPECT_EQ(matrixFirst.rotation, Math::identity);
    // A rotation that is merely tiny is left as it is.
    const BackboneNode tiny{.rotation = Quaternion(1e-30f, 0, 0, 0)};
    // The square of 1e-30 underflows to 0 in a float, so a test on the squared length would
    // mistake this rotation for zero.
    EXPECT_THAT(tiny.Forward(), IsNear(Math::forward, 1e-6f));
    EXPECT_EQ(tiny.rotation.w, 1e-30f);
}

TEST(BackboneNodeTest, LooksAlongThePathAndRollsAboutIt) {
    EXPECT_THAT(BackboneNode::CalculateRotation(Math::forward, 90) * Math::right, IsNear(Math::up, 1e-5f));
    const BackboneNode across{.rotation = BackboneNode::CalculateRotation(Math::right, 0)};
    EXPECT_THAT(across.Up(), IsNear(Math::up, 1e-5f));
    EXPECT_THAT(across.Forward(), IsNear(Math::right, 1e-5f));
    // With an up of its own it keeps only the part across the forward direction.
    const BackboneNode tilted{.rotation = BackboneNode::CalculateRotation(Math::forward, 0, {0, 1, 1})};
    // Of the up vector (0, 1, 1) the z part lies along the forward direction and drops out,
    // leaving (0, 1, 0).
    EXPECT_THAT(tilted.Up(), IsNear(Math::up, 1e-5f));
}

TEST(BackboneNodeTest, LerpsBetweenTwoNodesAndCopiesTheNearerBeyondThem) {
    const BackboneNode a{.distanceTo1 = 4, .rotation = Quaternion(2, 0, 0, 0), .width = 2};
    const BackboneNode b{.t = 1, .distanceTo0 = 4, .position = {0, 0, 4}, .width = 6};
    // A quarter of the way along 4 m is 1 m from the first node and 3 m from the second, and the
    // width is 2 + 0.25 * (6 - 2) = 3. The first rotation has length 2 on purpose, to show that
    // the blend is normalised.
    const BackboneNode between = BackboneNode::Lerp(a, b, 0.25f);
    EXPECT_FLOAT_EQ(between.t, 0.25f);
    EXPECT_FLOAT_EQ(between.distanceTo0, 1);
    EXPECT_FLOAT_EQ(between.distanceTo0 + between.distanceTo1, 4);
    EXPECT_THAT(between.position, IsNear(Vector3(0, 0, 1), 1e-6f));
    EXPECT_FLOAT_EQ(between.width, 3);
    EXPECT_NEAR(glm::length(between.rotation), 1, 1e-6f);

    BackboneNode before = BackboneNode::Lerp(a, b, -1);
    // Beyond the ends nothing is blended or normalised: the rotation keeps its length of 2.
    EXPECT_EQ(before.rotation, a.rotation);
    before.width = 10;
    EXPECT_EQ(a.width, 2);
    EXPECT_EQ(BackboneNode::Lerp(a, b, 2).position, b.position);
}

}  // namespace
}  // namespace Vessa::BBCurve
