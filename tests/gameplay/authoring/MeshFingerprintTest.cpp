/*
 * Pins how a mesh is reduced to a set of integers and how these survive a trip through text.
 * Positions and uvs are multiplied by 10000 and rounded, so 0.4 m is stored as 4000. A fingerprint
 * is built from a mesh or from its text, and both routes must give equal objects, with comparison
 * forgiving small differences in the quantised values. The ten-vertex strip recurs, so a change to
 * its shape alters the expected numbers in several tests.
 */
#include "engine/render/Mesh.h"
#include "gameplay/authoring/meshes/MeshFingerprint.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

struct MeshFingerprintTest : EngineTest {
    /// Vertex i at (i, 2i, -i) tenths of a metre, uv (i, 1 - i) hundredths, one triangle fan in one submesh.
    static Engine::Mesh Strip(int vertices) {
        Engine::Mesh mesh;
        for (int i = 0; i < vertices; ++i) {
            const float f = static_cast<float>(i);
            mesh.Edit().positions.emplace_back(f * 0.1f, f * 0.2f, -f * 0.1f);
            mesh.Edit().uvs.emplace_back(f * 0.01f, 1.0f - f * 0.01f);
        }
        mesh.Edit().submeshes.push_back({});
        // Starts at 2 because each triangle needs two earlier vertices: 10 vertices give 8
        // triangles and 24 indices, ending in 0, 8, 9, while 1 vertex leaves the submesh empty.
        for (int i = 2; i < vertices; ++i) {
            mesh.Edit().submeshes[0].insert(mesh.Edit().submeshes[0].end(),
                                            {0u, static_cast<uint32_t>(i - 1), static_cast<uint32_t>(i)});
        }
        return mesh;
    }
};

TEST_F(MeshFingerprintTest, QuantisesToTheNearestAndHalvesToTheEven) {
    // Out-of-range values are clamped. The upper result is 2147483520, the largest float below
    // 2^31, because INT32_MAX has no exact float form, while INT32_MIN has one.
    for (const auto& [value, expected] : std::to_array<std::pair<float, int32_t>>(
             {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.49f, 2}, {1e12f, 2147483520}, {-1e12f, INT32_MIN}})) {
        EXPECT_EQ(LevelSharedMeshesPool::ToInt(value), expected) << value;
    }
}

TEST_F(MeshFingerprintTest, SamplesVerticesAtTheirSharesAndBoundsAllOfThem) {
    const MeshFingerprint ten(Strip(10));
    EXPECT_TRUE(ten.isValid);
    EXPECT_EQ(ten.vertexCount, 10);
    // Samples 1 and 2 fall on vertices 4 and 8 of the ten; vertex 4 lies at (0.4, 0.8, -0.4).
    EXPECT_EQ(std::tie(ten.vertex1x, ten.vertex1y, ten.vertex1z), std::tuple(4000, 8000, -4000));
    EXPECT_EQ(std::tie(ten.vertex2x, ten.vertex2y, ten.vertex2z), std::tuple(8000, 16000, -8000));
    // The uv samples start elsewhere than the positions: uv0 comes from vertex 1, at (0.01, 0.99),
    // but uv2 from vertex 8 again.
    EXPECT_EQ(std::tie(ten.uv0x, ten.uv0y, ten.uv2x, ten.uv2y), std::tuple(100, 9900, 800, 9200));
    // tris1 is the last index, as 9 occurs nowhere else in the fan.
    EXPECT_EQ(std::tie(ten.trisLenght, ten.tris0, ten.tris1), std::tuple(24, 0, 9));
    EXPECT_EQ(std::tie(ten.vertexMinX, ten.vertexMinZ, ten.vertexMaxY, ten.vertexMaxZ), std::tuple(0, -9000, 18000, 0));

    // With a single vertex the three samples share it, and with no indices both triangle samples
    // are 0.
    const MeshFingerprint one(Strip(1));
    EXPECT_EQ(std::tie(one.vertex0x, one.vertex1x, one.vertex2x), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tie(one.trisLenght, one.tris0, one.tris1), std::tuple(0, 0, 0));

    // The bounds start inverted and no vertex narrows them, so each minimum stays above its
    // maximum.
    const MeshFingerprint empty{Engine::Mesh{}};
    EXPECT_EQ(empty.vertexMinX, INT32_MAX);
    EXPECT_EQ(empty.vertexMaxZ, INT32_MIN);
}

TEST_F(MeshFingerprintTest, ItsTextReadsBackEqualWithTheSameText) {
    const MeshFingerprint taken(Strip(10));
    const std::string text = taken.ToString();
    EXPECT_EQ(text,
              "10+0_0_0+4000_8000_-4000+8000_16000_-8000+1+100_9900+400_9600+800_9200+24+0_9+0_0_-9000+9000_"
              "18000_0");
    const MeshFingerprint parsed(text);
    EXPECT_TRUE(parsed == taken);
    EXPECT_EQ(parsed.ToString(), text);
    EXPECT_EQ(parsed.GetHashCode(), taken.GetHashCode());
    // Blanks around a number are accepted.
    EXPECT_TRUE(MeshFingerprint(" 10 +0_0_0+4000_8000_-4000+8000_16000_-8000+1+100_9900+400_9600+800_9200+24+0_9+"
                                "0_0_-9000+9000_18000_0 ") == taken);
}

TEST_F(MeshFingerprintTest, AFaultyTextIsInvalidAndLoggedUnlessItSaysSoItself) {
    const std::string text = MeshFingerprint(Strip(10)).ToString();
    // The text is broken in three ways: a group too few, a group too many, and a last number that
    // is not one.
    for (const std::string& faulty :
         {text.substr(0, text.rfind('+')), text + "+1", text.substr(0, text.size() - 1) + "x"}) {
        const MeshFingerprint parsed(faulty);
        EXPECT_FALSE(parsed.isValid) << faulty;
        EXPECT_TRUE(TookError("Invalid MeshFingerprint for " + faulty)) << faulty;
    }
    // A group that does not read leaves its fields as they were, and the others are still read.
    const MeshFingerprint shortGroup(std::string("10+0_0") + text.substr(text.find('+', 3)));
    EXPECT_TRUE(TookError("Invalid MeshFingerprint"));
    // The second group has two numbers where three are expected, but the count before it and the
    // groups after it are filled in.
    EXPECT_EQ(std::tie(shortGroup.vertexCount, shortGroup.vertex1x, shortGroup.vertexMaxY),
              std::tuple(10, 4000, 18000));

    // The prefix stops the reading: the numbers after it are ignored and the fields keep their
    // defaults, so writing it out gives the prefix and a count of 0.
    const MeshFingerprint marked("INVALID" + text);
    EXPECT_FALSE(marked.isValid);
    EXPECT_EQ(marked.vertexCount, 0);
    EXPECT_EQ(marked.vertexMinX, INT32_MAX);
    EXPECT_EQ(marked.ToString().substr(0, 9), "INVALID0+");
}

TEST_F(MeshFingerprintTest, EqualWithinNineAndAnInvalidOneEqualsNothing) {
    const MeshFingerprint taken(Strip(10));
    MeshFingerprint near = taken;
    near.vertex1y += 9;
    near.uv2x -= 9;
    near.vertexMaxZ += 9;
    EXPECT_TRUE(near == taken);
    // The hash does not share the tolerance, so a hash table keyed on fingerprints can miss one
    // that compares equal.
    EXPECT_NE(near.GetHashCode(), taken.GetHashCode());
    for (int32_t MeshFingerprint::*field :
         {&MeshFingerprint::vertex0z, &MeshFingerprint::uv1y, &MeshFingerprint::vertexMinY}) {
        MeshFingerprint far = taken;
        far.*field += 10;
        EXPECT_TRUE(far != taken);
    }
    MeshFingerprint moreIndices = taken;
    // The index count has no tolerance; a difference of 1 is enough.
    moreIndices.trisLenght += 1;
    EXPECT_TRUE(moreIndices != taken);

    const MeshFingerprint invalid("INVALID");
    EXPECT_FALSE(invalid.Equals(invalid));
    EXPECT_FALSE(invalid == taken);
    MeshFingerprint validTwin = taken;
    validTwin.isValid = true;
    MeshFingerprint invalidTwin = taken;
    invalidTwin.isValid = false;
    // The numbers match and the left side is valid, so the cleared flag on the right does not
    // prevent equality. In the checks above, the invalid one is on the left.
    EXPECT_TRUE(validTwin == invalidTwin);
    EXPECT_FALSE(taken.Equals(nullptr));
}

TEST_F(MeshFingerprintTest, ThePoolHandsEveryMeshBackAndIsNeverCurrent) {
    LevelSharedMeshesPool pool;
    const auto mesh = std::make_shared<Engine::Mesh>(Strip(4));
    // The very same mesh comes back, not a copy or an equal one.
    EXPECT_EQ(pool.GetPooledMesh(mesh), mesh);
    pool.ProcessUnpooledMeshes();
    EXPECT_FALSE(pool.unpooledMeshes);
    LevelSharedMeshesPool::ResetPool();
    EXPECT_EQ(LevelSharedMeshesPool::current, nullptr);
}

}  // namespace
}  // namespace Vessa
