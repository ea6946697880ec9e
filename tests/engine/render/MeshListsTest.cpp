#include <cstring>
#include <stdexcept>

#include "engine/core/MemoryTally.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using MeshListsTest = EngineTest;

// Painted, so that it has colours and finishes of more than one value, and cut along the paint's border.
constexpr std::string_view paintedModel = R"({"shapes": [
    {"shape": "box", "size": [1, 2, 1], "round": 0.1, "gloss": 0.6,
     "paint": {"stripes": 0.4, "width": 0.15, "color": "ff3020"}},
    {"shape": "sphere", "radius": 0.4, "position": [0, 1.4, 0], "submesh": 1, "glow": 1}
]})";

double MeshBytes() {
    for (const MemoryTally* tally : MemoryTally::All()) {
        if (tally->Name() == "meshes") return tally->Bytes();
    }
    return 0.0;
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

void ExpectSameLists(const Mesh::Lists& a, const Mesh::Lists& b) {
    EXPECT_TRUE(SameBytes(a.positions, b.positions));
    EXPECT_TRUE(SameBytes(a.normals, b.normals));
    EXPECT_TRUE(SameBytes(a.uvs, b.uvs));
    EXPECT_TRUE(SameBytes(a.colors, b.colors));
    EXPECT_TRUE(SameBytes(a.finishes, b.finishes));
    EXPECT_EQ(a.submeshes, b.submeshes);
}

TEST_F(MeshListsTest, AModelLetsItsListsGoWhenUnreadAndMakesThemAgainTheSame) {
    const auto model = Mesh::FromJson(Json::Parse(paintedModel, "Model.json"));
    const Mesh::Lists made = model->Read();
    ASSERT_FALSE(made.colors.empty());
    ASSERT_FALSE(made.finishes.empty());
    ASSERT_EQ(made.submeshes.size(), 2u);
    const uint64_t revision = model->Revision();
    const Bounds bounds = model->LocalBounds();

    // Read every frame, they stay.
    const double held = MeshBytes();
    for (int frame = 0; frame < 5 * Time::stepsPerSecond; ++frame) {
        model->Read();
        RunFrames();
    }
    EXPECT_EQ(MeshBytes(), held);

    RunSeconds(5.0f);
    double listBytes = BytesOf(made.positions) + BytesOf(made.normals) + BytesOf(made.uvs) + BytesOf(made.colors) +
                       BytesOf(made.finishes);
    for (const auto& indices : made.submeshes) listBytes += BytesOf(indices);
    EXPECT_NEAR(MeshBytes(), held - listBytes, 1.0);
    // Gone, they still say what is drawn, and the mesh stays the one that was uploaded.
    EXPECT_EQ(model->SubmeshCount(), 2);
    EXPECT_EQ(model->IndexCount(1), made.submeshes[1].size());
    EXPECT_EQ(model->Revision(), revision);
    EXPECT_EQ(model->LocalBounds().min, bounds.min);
    EXPECT_EQ(model->LocalBounds().max, bounds.max);

    ExpectSameLists(model->Read(), made);
    EXPECT_EQ(MeshBytes(), held);

    // So does a copy gathered for the distance, which is made again from the model's lists.
    const Mesh& distant = model->Distant(4);
    ASSERT_NE(&distant, model.get());
    const Mesh::Lists gathered = distant.Read();
    RunSeconds(5.0f);
    ExpectSameLists(distant.Read(), gathered);
}

// A model read in one frame alone, as by its upload while a level is built, lets its lists go within a fraction of a
// second; one read in another frame too, as by the batcher, keeps them for seconds.
TEST_F(MeshListsTest, AModelReadInOneFrameAloneLetsItsListsGoSooner) {
    const auto once = Mesh::FromJson(Json::Parse(paintedModel, "Model.json"));
    const auto again = Mesh::FromJson(Json::Parse(paintedModel, "Model.json"));
    const Mesh::Lists& made = once->Read();
    double listBytes = BytesOf(made.positions) + BytesOf(made.normals) + BytesOf(made.uvs) + BytesOf(made.colors) +
                       BytesOf(made.finishes);
    for (const auto& indices : made.submeshes) listBytes += BytesOf(indices);
    // Made in this frame, as models are, and read in two after it.
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        again->Read();
    }
    const double held = MeshBytes();

    RunSeconds(0.5f);
    EXPECT_NEAR(MeshBytes(), held - listBytes, 1.0);
    RunSeconds(4.0f);
    EXPECT_NEAR(MeshBytes(), held - 2.0 * listBytes, 1.0);
    // Made again, it counts as one that is read again and again.
    once->Read();
    RunSeconds(1.0f);
    EXPECT_NEAR(MeshBytes(), held - listBytes, 1.0);
}

TEST_F(MeshListsTest, AnEditedModelKeepsItsEdits) {
    const auto model = Mesh::FromJson(Json::Parse(paintedModel, "Model.json"));
    const Mesh copy = *model;
    model->Edit().positions.front() = Vector3(7.0f);
    model->Changed();
    RunSeconds(5.0f);
    EXPECT_EQ(model->Read().positions.front(), Vector3(7.0f));

    // A copy keeps the recipe, and what it makes is the model as it was built.
    RunSeconds(5.0f);
    EXPECT_NE(copy.Read().positions.front(), Vector3(7.0f));
    EXPECT_EQ(copy.Read().positions.size(), model->Read().positions.size());
}

TEST_F(MeshListsTest, CombinedPiecesKeepOnlyTheListsThatOneOfThemHas) {
    const auto painted = Mesh::FromJson(Json::Parse(paintedModel, "Model.json"));
    const auto plain = Mesh::FromJson(Json::Parse(R"({"shape": "box"})", "Plain.json"));
    ASSERT_TRUE(plain->Read().colors.empty());
    ASSERT_TRUE(plain->Read().finishes.empty());

    const Mesh::Piece plainPieces[]{{plain.get(), 0, Matrix4(1.0f)},
                                    {plain.get(), 0, glm::translate(Matrix4(1.0f), Vector3(3, 0, 0))}};
    const auto plainOnly = Mesh::Combine(plainPieces, true);
    EXPECT_EQ(plainOnly->Read().positions.size(), 2 * plain->Read().positions.size());
    EXPECT_TRUE(plainOnly->Read().colors.empty());
    EXPECT_TRUE(plainOnly->Read().finishes.empty());
    EXPECT_EQ(plainOnly->Read().uvs.size(), plainOnly->Read().positions.size());

    const Mesh::Piece mixedPieces[]{{plain.get(), 0, Matrix4(1.0f)}, {painted.get(), 1, Matrix4(1.0f)}};
    const auto mixed = Mesh::Combine(mixedPieces, false);
    const Mesh::Lists& lists = mixed->Read();
    ASSERT_EQ(lists.colors.size(), lists.positions.size());
    ASSERT_EQ(lists.finishes.size(), lists.positions.size());
    // The plain piece's vertices come first, white and matt.
    EXPECT_EQ(lists.colors.front(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(lists.finishes.front(), Finish{});
    EXPECT_EQ(lists.finishes.back().glow, 1.0f);
    EXPECT_EQ(mixed->IndexCount(1), painted->IndexCount(1));
}

TEST_F(MeshListsTest, GatheringCopiesEachPieceAfreshAndRefusesAVertexThatItsMeshLacks) {
    // A small submesh of a larger mesh, gathered twice over and then again in the next frame: each piece copies its own
    // three vertices, however many the mesh has, and none of the last gathering's.
    Mesh large;
    Mesh::Lists& lists = large.Edit();
    for (int i = 0; i < 10; ++i) lists.positions.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
    lists.normals.assign(10, Vector3(0, 1, 0));
    lists.submeshes = {{0, 1, 2, 3, 4, 5}, {7, 8, 9}};
    large.Changed();
    const Mesh::Piece pieces[]{{&large, 1, Matrix4(1.0f)},
                               {&large, 1, glm::translate(Matrix4(1.0f), Vector3(0, 5, 0))}};
    Mesh gathered;
    for (int frame = 0; frame < 2; ++frame) {
        gathered.BecomeCombined(pieces);
        const Mesh::Lists& made = gathered.Read();
        ASSERT_EQ(made.positions.size(), 6U);
        EXPECT_EQ(made.submeshes.front(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(made.positions[0], Vector3(7, 0, 0));
        EXPECT_EQ(made.positions[5], Vector3(9, 5, 0));
    }

    // For a pass that draws depth alone, the shape alone.
    gathered.BecomeCombined(pieces, true);
    EXPECT_EQ(gathered.Read().positions.size(), 6U);
    EXPECT_TRUE(gathered.Read().normals.empty());
    EXPECT_TRUE(gathered.Read().uvs.empty());

    lists.submeshes[1] = {7, 8, 10};
    large.Changed();
    EXPECT_THROW(gathered.BecomeCombined(pieces), std::out_of_range);
}

}  // namespace
}  // namespace Engine
