#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/canvas/Canvas.h"
#include "engine/core/Enum.h"
#include "engine/core/MemoryTally.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Skybox.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ProgramStore.h"
#include "engine/render/model/Shapes.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr Vector3 red{1, 0, 0};
constexpr Vector3 green{0, 1, 0};
constexpr Vector3 blue{0, 0, 1};
constexpr float tolerance = 0.03f;

/// A camera at the origin that sees blue where there is nothing else.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() { Screen::SetSize({96, 96}); }

    static MeshRenderer& Sheet(Vector3 position, std::string_view material) {
        auto& renderer = *Build(fmt::format(R"({{"MeshRenderer": {{"mesh": {{"shape": "quad", "size": 2}},
                                               "material": {{"lit": false, {}}}}}}})",
                                            material))
                              .GetComponent<MeshRenderer>();
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    /// Boxes of the sides given at the places given, each with its own copy of the same material.
    static std::vector<Ref<Transform>> Boxes(std::span<const std::pair<Vector3, float>> placesAndSides,
                                             std::string_view material = "{}") {
        std::vector<Ref<Transform>> boxes;
        for (const auto& [at, side] : placesAndSides) {
            boxes.push_back(Build(fmt::format(R"({{"position": [{}, {}, {}], "MeshRenderer": {{
                                                   "mesh": {{"shape": "box", "size": [{}, {}, {}]}},
                                                   "material": {}}}}})",
                                              at.x, at.y, at.z, side, side, side, material))
                                .GetComponent<Transform>());
        }
        return boxes;
    }

    /// Moves the boxes a little, so that none of them stands still, and returns the draws of the frame after.
    int NudgeAndCount(const std::vector<Ref<Transform>>& boxes) {
        RunFrames();
        for (const Ref<Transform>& box : boxes) box->SetPosition(box->Position() + Vector3(0, 0.01f, 0.01f));
        Graphics::DrawFrame();
        return Graphics::DrawCalls();
    }

    /// Destroys all the boxes but the first.
    static void KeepFirst(std::vector<Ref<Transform>>& boxes) {
        for (const Ref<Transform>& box : std::span(boxes).subspan(1)) DestroyImmediate(box->Object());
        boxes.resize(1);
    }

    Vector3 ColorAt(Vector3 point) const {
        Graphics::DrawFrame();
        const Vector2Int pixel(camera->WorldToScreenPoint(point));
        const Color color = Graphics::Screenshot().At(pixel.x, pixel.y).ToColor();
        return {color.r, color.g, color.b};
    }

    Ref<Camera> camera = Build(R"({"Camera": {"backgroundColor": "0000FF"}})").GetComponent<Camera>();
};

TEST_F(GraphicsTest, ThingsShowWhereTheCameraSaysAndOnlyFromTheFront) {
    camera->GetTransform().SetPositionAndRotation({1, 0, -1}, Math::Euler(5, 10, 0));
    const Vector3 place(3, 1, 6);
    MeshRenderer& sheet = Sheet(place, R"("color": "FF0000")");
    EXPECT_THAT(ColorAt(place), IsNear(red, tolerance));
    EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(place)), IsNear(place, 1e-4f));

    sheet.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt(place), IsNear(red, tolerance));
    sheet.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(ColorAt(place), IsNear(blue, tolerance));
}

TEST_F(GraphicsTest, MaterialsLieOverThePictureAsTheySay) {
    const std::pair<const char*, Vector3> cases[]{
        {R"("color": "FF000080", "blend": "Alpha")", {0.5f, 0, 0.5f}},
        {R"("color": "FF0000", "blend": "Additive")", red + blue},
        {R"("color": "FF0000", "emission": "00FF00")", red + green},
        {R"("texture": {"pattern": "stripes", "count": 1, "colors": ["FF0000", "00FF00"]}, "offset": [0, 0.25])",
         green},
        {R"("color": "FF0000", "_Clip": 1, "_ClipPlane": [0, 1, 0, -0.5])", blue},
        {R"("color": "FF0000", "keywords": ["DISSOLVE"])", red},
        {R"("color": "FF0000", "keywords": ["DISSOLVE"], "_Dissolve": 0.7)", blue},
        {R"("color": "FF0000", "stencil": "Equal", "_StencilRef": 1)", blue},
        {R"("color": "FF0000", "stencil": "Equal", "_StencilRef": 512)", red},
    };
    Sheet({0, 0, 4}, R"("blend": "Invisible", "queue": 1000, "stencil": "Write", "_StencilRef": 512)");
    for (const auto& [material, expected] : cases) {
        MeshRenderer& sheet = Sheet({0, 0, 5}, material);
        EXPECT_THAT(ColorAt({0, 0, 5}), IsNear(expected, tolerance)) << material;
        DestroyImmediate(sheet.Object());
    }
}

TEST_F(GraphicsTest, AShaderThatCannotBeReadIsReportedOnceAndItsThingsLeftOut) {
    const Vector3 place(0, 0, 4);
    MeshRenderer& sheet = Sheet(place, R"("color": "FF0000")");
    const auto material = std::make_shared<Material>(*sheet.SharedMaterial());
    material->shader = "Nowhere";
    sheet.SetSharedMaterial(material);
    for (const bool isFirst : {true, false}) {
        EXPECT_THAT(ColorAt(place), IsNear(blue, tolerance));
        EXPECT_EQ(TookError("Shaders/Nowhere.glsl: there is no such shader"), isFirst);
    }
}

TEST_F(GraphicsTest, CopiesAndOverridesLeaveTheSharedMaterialAlone) {
    MeshRenderer& plain = Sheet({0, 0, 8}, R"("color": "FF0000")");
    const auto cloneAt = [&](float x) {
        return Instantiate(plain.Object(), {x, 0, 8}, Math::identity).GetComponent<MeshRenderer>();
    };
    cloneAt(-3)->OwnMaterial()->SetColor("_Color", Color::Hex(0x00FF00));
    cloneAt(3)->Overrides(0).SetColor("_BaseColor", Color::black);
    EXPECT_THAT(ColorAt({-3, 0, 8}), IsNear(green, tolerance));
    EXPECT_THAT(ColorAt({0, 0, 8}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({3, 0, 8}), IsNear(Math::zero, tolerance));
}

TEST_F(GraphicsTest, ARendererFindsAFilterAddedAfterItLookedAndLetsGoOfOneDestroyed) {
    MeshRenderer& renderer = Sheet({0, 0, 8}, R"("color": "FF0000")");
    const Asset<Mesh> own = renderer.GetMesh();
    ASSERT_TRUE(own);
    auto& filter = renderer.Object().AddComponent<MeshFilter>();
    filter.mesh = Shapes::Quad({1, 1}).Build();
    EXPECT_EQ(renderer.GetMesh(), filter.mesh);
    DestroyImmediate(filter);
    EXPECT_EQ(renderer.GetMesh(), own);
}

TEST_F(GraphicsTest, CopiesAndOverridesThatHoldTheSameValuesShareADraw) {
    MeshRenderer& plain = Sheet({0, 0, 20}, R"("color": "FF0000")");
    const auto cloneAt = [&](float x, float y) {
        return Instantiate(plain.Object(), {x, y, 20}, Math::identity).GetComponent<MeshRenderer>();
    };
    for (const float x : {-6.0f, -3.0f, 3.0f, 6.0f}) {
        cloneAt(x, 4)->OwnMaterial()->SetColor("_Color", Color::Hex(0x00FF00));
        cloneAt(x, -4)->Overrides(0).SetColor("_BaseColor", Color::black);
    }
    cloneAt(0, 4)->Overrides(0).SetColor("_BaseColor", Color::Hex(0x0000FF));
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 4);
    EXPECT_THAT(ColorAt({0, 0, 20}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({6, 4, 20}), IsNear(green, tolerance));
    EXPECT_THAT(ColorAt({-6, -4, 20}), IsNear(Math::zero, tolerance));
    EXPECT_THAT(ColorAt({0, 4, 20}), IsNear(blue, tolerance));
}

TEST_F(GraphicsTest, ManyThingsTakeFewDrawsAndMergedOnesStillMove) {
    MeshRenderer& first = Sheet({0, 0, 10}, R"("color": "FF0000")");
    for (int i = 1; i < 100; ++i) {
        const auto copy = Instantiate(first.Object(), {0, 0, 10 + i}, Math::identity).GetComponent<MeshRenderer>();
        if (i % 2 == 0) copy->SetMesh(Shapes::Quad({1, 1}).Build());
    }
    Sheet({0, 0, -10}, R"("color": "00FF00")");
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 2);

    first.SetMesh(Shapes::Quad({2, 2}).Build());
    EXPECT_THAT(ColorAt({4, 0, 10}), IsNear(blue, tolerance));
    RunFrames(5);
    first.GetTransform().SetPosition({4, 0, 10});
    EXPECT_THAT(ColorAt({4, 0, 10}), IsNear(red, tolerance));
}

// A mesh merged from still things is drawn from the card alone: its lists go in the frame that uploads it, and it
// goes on showing in the frames after.
TEST_F(GraphicsTest, MergedThingsKeepNoListsAndStillShow) {
    Sheet({-3, 0, 10}, R"("color": "FF0000")");
    Sheet({3, 0, 10}, R"("color": "FF0000")").SetMesh(Shapes::Quad({2, 2}).Build());
    const auto meshes = [] {
        const auto& all = MemoryTally::All();
        return (*std::ranges::find(all, "meshes", &MemoryTally::Name))->Bytes();
    };
    const double before = meshes();
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    EXPECT_EQ(meshes(), before);
    RunFrames(2);
    EXPECT_THAT(ColorAt({-3, 0, 10}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({3, 0, 10}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({0, 0, 10}), IsNear(blue, tolerance));
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(GraphicsTest, ShadowsFallAwayFromTheSunEvenFromOutsideTheView) {
    Build(R"({"children": [{"rotation": [0, 45, 0], "Light": {}},
        {"position": [0, 0, 10], "MeshRenderer": {"mesh": {"shape": "quad", "size": 20}}},
        {"position": [-8, 0, 4], "MeshRenderer": {"mesh": {"shape": "sphere", "radius": 1}}}]})");
    EXPECT_LT(ColorAt({-2, 0, 10}).r, ColorAt({2, 0, 10}).r - 0.2f);
}

// Casters that move are copied into one mesh for the shadow map each frame: a draw for all, and each shadow where it
// is.
TEST_F(GraphicsTest, MovingCastersShareADrawInTheShadowMapAndCastWhereTheyAre) {
    Build(R"({"children": [{"rotation": [0, 45, 0], "Light": {}},
        {"position": [0, 0, 10], "MeshRenderer": {"mesh": {"shape": "quad", "size": 20}}}]})");
    // Out of the camera's view, so that only the shadow map draws them; their shadows fall at x = -2.
    const std::array<std::pair<Vector3, float>, 3> places{
        {{{-8, 0, 4}, 2.0f}, {{-8, 3, 4}, 1.5f}, {{-8, -3, 4}, 1.8f}}};
    std::vector<Ref<Transform>> casters = Boxes(places);
    NudgeAndCount(casters);
    const int drawsForThree = NudgeAndCount(casters);
    for (const float y : {0.0f, 3.0f, -3.0f}) EXPECT_LT(ColorAt({-2, y, 10}).r, ColorAt({2, y, 10}).r - 0.2f) << y;

    KeepFirst(casters);
    EXPECT_EQ(NudgeAndCount(casters), drawsForThree);
}

TEST_F(GraphicsTest, SmallThingsThatMoveShareADrawAndShowWhereTheyAre) {
    const std::array<std::pair<Vector3, float>, 3> places{
        {{{-3, 0, 10}, 1.0f}, {{0, 0, 10}, 1.4f}, {{3, 0, 10}, 1.2f}}};
    std::vector<Ref<Transform>> movers = Boxes(places, R"({"lit": false, "color": "FF0000"})");
    NudgeAndCount(movers);
    const int drawsForThree = NudgeAndCount(movers);
    for (const float x : {-3.0f, 0.0f, 3.0f}) EXPECT_THAT(ColorAt({x, 0, 10}), IsNear(red, tolerance)) << x;
    EXPECT_THAT(ColorAt({-1.5f, 0, 10}), IsNear(blue, tolerance));

    KeepFirst(movers);
    EXPECT_EQ(NudgeAndCount(movers), drawsForThree);
}

TEST_F(GraphicsTest, BlendedNeighboursThatLookAlikeShareADrawAndKeepTheOrderOfAll) {
    // From far to near: white, white again, red, white, with a canvas among them that draws for itself.
    for (const auto& [z, color] : {std::pair(10.0f, "FFFFFF80"), std::pair(9.5f, "FFFFFF80"),
                                   std::pair(8.0f, "FF000080"), std::pair(6.0f, "FFFFFF80")}) {
        Sheet({0, 0, z}, fmt::format(R"("color": "{}", "blend": "Alpha")", color))
            .GetTransform()
            .SetLocalScale(Vector3(z / 5.0f));
    }
    Build(R"({"position": [0, 0, 7], "Canvas": {"mode": "World"}})");
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 3);
    // Each half-clear layer halves what lies behind it and adds half its own colour, over the blue.
    Vector3 shown = blue;
    for (const Vector3& layer : {Vector3(1), Vector3(1), red, Vector3(1)}) shown = (shown + layer) * 0.5f;
    EXPECT_THAT(ColorAt({0, 0, 10}), IsNear(shown, tolerance));
}

TEST_F(GraphicsTest, CastersOutsideTheViewShareOneDepthOnlyShaderWhateverTheirFinish) {
    Build(R"({"children": [{"rotation": [0, 45, 0], "Light": {}},
        {"position": [0, 0, 10], "MeshRenderer": {"mesh": {"shape": "quad", "size": 20}}},
        {"position": [-8, 0, 4], "MeshRenderer": {"mesh": {"shape": "sphere", "radius": 1}}}]})");
    Graphics::DrawFrame();
    const int compiled = Graphics::ShaderVariantsCompiled();
    // Seen only by the sun: it is drawn into the shadow map alone, where its gloss makes no difference.
    Build(R"({"position": [-8, 0, 7], "MeshRenderer": {"mesh": {"shape": "sphere", "radius": 1, "gloss": 0.8}}})");
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::ShaderVariantsCompiled(), compiled);
}

// Each variant of a shader is compiled code that the driver keeps, so the blend, a surface that takes no shadows and a
// frame in which nothing casts one must not call for one of their own.
TEST_F(GraphicsTest, ASurfaceKeepsItsVariantWhateverItsBlendAndWhetherShadowsFall) {
    SceneObject& scene = Build(R"({"children": [{"rotation": [0, 45, 0], "Light": {}},
        {"position": [0, 0, 10], "MeshRenderer": {"mesh": {"shape": "quad", "size": 20}, "castShadows": false}},
        {"position": [0, 0, 9], "MeshRenderer": {"mesh": {"shape": "quad", "size": 1}, "castShadows": false,
            "material": {"shader": "PortalOverlay", "_Color": "FFFFFF"}}}]})");
    SceneObject& caster =
        Build(R"({"position": [-8, 0, 4], "MeshRenderer": {"mesh": {"shape": "sphere", "radius": 1}}})");
    const Vector3 unshadowed = ColorAt({2, 0, 10});
    EXPECT_LT(ColorAt({-2, 0, 10}).r, unshadowed.r - 0.2f);
    const int compiled = Graphics::ShaderVariantsCompiled();

    MeshRenderer& ground = *scene.GetTransform().Child(1).Object().GetComponent<MeshRenderer>();
    ground.receiveShadows = false;
    EXPECT_THAT(ColorAt({-2, 0, 10}), IsNear(unshadowed, tolerance));
    ground.receiveShadows = true;
    DestroyImmediate(caster);
    EXPECT_THAT(ColorAt({-2, 0, 10}), IsNear(unshadowed, tolerance));
    EXPECT_EQ(Graphics::ShaderVariantsCompiled(), compiled);
    // The unlit sheet's variant may have been compiled already, by an earlier test in this process.
    MeshRenderer& sheet = Sheet({0, 2, 8}, R"("color": "FF0000")");
    Graphics::DrawFrame();
    const int withSheet = Graphics::ShaderVariantsCompiled();
    EXPECT_LE(withSheet, compiled + 1) << "but the unlit sheet's";
    for (const Material::Blend blend : {Material::Blend::Alpha, Material::Blend::Additive}) {
        sheet.OwnMaterial()->SetBlend(blend);
        Graphics::DrawFrame();
    }
    // Nor must a camera without shadows; and a shader that is unlit of itself has no shadowed variant to tell from its
    // own.
    camera->shadows = false;
    EXPECT_THAT(ColorAt({-2, 0, 10}), IsNear(unshadowed, tolerance));
    EXPECT_EQ(Graphics::ShaderVariantsCompiled(), withSheet);
}

// Unlit and dissolving surfaces read a white picture where they have none, so that the driver keeps one program for
// each of them, not one with a picture and one without.
TEST_F(GraphicsTest, UnlitAndDissolvingSurfacesShareAVariantWithOrWithoutAPicture) {
    constexpr std::string_view red = R"("colors": ["FF0000", "FF0000"])";
    for (const std::string_view kind :
         {R"("lit": false)", R"("lit": true, "keywords": ["DISSOLVE"], "_Dissolve": 0.01)"}) {
        const auto sheet = [&](float x, std::string_view look) {
            Sheet({x, 0, 6}, fmt::format("{}, {}", kind, look));
            return ColorAt({x, 0, 6});
        };
        const Vector3 pictured = sheet(-2, fmt::format(R"("texture": {{"pattern": "stripes", "count": 1, {}}})", red));
        const int compiled = Graphics::ShaderVariantsCompiled();
        EXPECT_THAT(sheet(2, R"("color": "FF0000")"), IsNear(pictured, tolerance)) << kind;
        EXPECT_EQ(Graphics::ShaderVariantsCompiled(), compiled) << kind;
    }
}

// What the driver made of a program is kept for the next run, which takes it back instead of compiling its sources; a
// kept file that the driver refuses is dropped, and the program compiled and kept anew.
TEST_F(GraphicsTest, AProgramIsTakenBackFromWhatAnEarlierRunKept) {
    const TemporaryFolder folder;
    gl::ProgramStore::SetFolder(folder.Path());
    const auto make = [] {
        return gl::Program("kept", "layout(location = 0) in vec3 at;\nvoid main() { gl_Position = vec4(at, 1.0); }\n",
                           "uniform vec4 tint;\nout vec4 pixel;\nvoid main() { pixel = tint; }\n")
            .Source();
    };
    const auto keptFiles = [&] {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
        return files;
    };
    const gl::Program::Text source = make();
    const auto takenBack = [&] {
        const gl::Object program(gl::Kind::Program);
        return gl::ProgramStore::Load(program.Name(), source.vertex, source.fragment);
    };
    ASSERT_EQ(keptFiles().size(), 1U);
    const std::string file = keptFiles().front();
    EXPECT_TRUE(takenBack());

    for (const std::string_view damage : {std::string_view("\1"), std::string_view("\1\0\0\0not the driver's")}) {
        Files::Write(file, damage);
        EXPECT_FALSE(takenBack()) << damage.size();
        EXPECT_TRUE(keptFiles().empty()) << damage.size();
        make();
        EXPECT_TRUE(takenBack()) << damage.size();
    }
    gl::ProgramStore::SetFolder(std::nullopt);
}

// A draw that the threads of a rehearsal made is remembered beside the kept programs: a later run, whose driver finds
// what it prepared in its cache on disk, counts it as made at once, with the threads held, and hands over only what it
// has not met.
TEST_F(GraphicsTest, ADrawRehearsedInAnEarlierRunIsNotHandedOverAgain) {
    Sheet({0, 0, 10}, R"("color": "FF0000")");
    Graphics::DrawFrame();
    if (!Graphics::CanRehearse()) GTEST_SKIP() << "the driver cannot be readied on other threads here";
    const TemporaryFolder folder;
    gl::ProgramStore::SetFolder(folder.Path());
    Graphics::RememberRehearsals(true);
    const auto marks = [&] {
        return std::ranges::count_if(std::filesystem::directory_iterator(folder.Path()),
                                     [](const auto& entry) { return entry.path().extension() == ".rehearsed"; });
    };
    const auto rehearse = [&] {
        const int before = Graphics::RehearsedDraws();
        const auto hidden = Build(R"({"Camera": {"enabled": false, "shadows": false}})").GetComponent<Camera>();
        hidden->targetTexture = std::make_shared<RenderTexture>(8, 8);
        hidden->rehearsed = true;
        Graphics::DrawToTexture(*hidden);
        DestroyImmediate(hidden->Object());
        return Graphics::RehearsedDraws() - before;
    };
    const auto allMade = [] {
        const auto start = std::chrono::steady_clock::now();
        while (Graphics::RehearsedDrawsDone() < Graphics::RehearsedDraws() &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Graphics::RehearsedDrawsDone() == Graphics::RehearsedDraws();
    };
    const int handedOver = rehearse();
    ASSERT_GT(handedOver, 0);
    ASSERT_TRUE(allMade());
    EXPECT_EQ(marks(), handedOver);

    // A later run forgets what it handed over.
    Graphics::Reset();
    Graphics::HoldRehearsals(true);
    EXPECT_EQ(rehearse(), handedOver);
    EXPECT_EQ(Graphics::RehearsedDrawsDone(), Graphics::RehearsedDraws());
    Sheet({0, 0, 10}, R"("color": "0000FF", "blend": "Additive")");
    EXPECT_GT(rehearse(), 0);
    EXPECT_LT(Graphics::RehearsedDrawsDone(), Graphics::RehearsedDraws());
    Graphics::HoldRehearsals(false);
    EXPECT_TRUE(allMade());
    EXPECT_GT(marks(), handedOver);
    Graphics::RememberRehearsals(false);
    gl::ProgramStore::SetFolder(std::nullopt);
}

TEST_F(GraphicsTest, FogAndGradingRecolourThePicture) {
    MeshRenderer& sheet = Sheet({0, 0, 10}, R"("color": "FF0000", "blend": "Additive")");
    RenderSettings::Current() = {
        .fog = true, .fogColor = Color::Hex(0x00FF00), .fogStartDistance = 5, .fogEndDistance = 15};
    // What adds its light fades away into the fog.
    EXPECT_THAT(ColorAt({0, 0, 10}), IsNear(blue + red * 0.5f, tolerance));
    sheet.OwnMaterial()->SetBlend(Material::Blend::Opaque);
    EXPECT_THAT(ColorAt({0, 0, 10}), IsNear((red + green) * 0.5f, tolerance));

    auto& grading = camera->Object().AddComponent<ColorGrading>();
    grading.lookupTexture = Texture::FromJson(Json::Parse(R"({"pattern": "lookup", "hue": 120})"));
    EXPECT_THAT(ColorAt({0, 0, 10}), IsNear((green + blue) * 0.5f, tolerance));
}

// What stands wholly beyond the fog's end shows the fog's colour alone. Over a sky that meets the fog at the horizon it
// is left out, as it would show as nothing there; over a sky of another colour its outline would show, and it is drawn,
// as is what the fog doesn't fall on, and what reaches nearer than the fog's end.
TEST_F(GraphicsTest, WhatStandsWhollyInTheFogIsLeftOutOverASkyOfItsColour) {
    const auto skyOf = [](uint32_t horizon) {
        auto sky = std::make_shared<Material>();
        sky->shader = "Sky";
        sky->SetMainTexture(std::make_shared<Texture>(Bitmap(16, 8, Color32::From(Color::Hex(horizon)))));
        return sky;
    };
    struct Case {
        const char* what;
        uint32_t horizon;
        const char* material;
        float eye;
        bool drawn;
    };
    const Case cases[]{
        {"beyond the fog, over a sky of its colour", 0x00FF00, R"("color": "FF0000")", 0, false},
        {"what adds its light, there", 0x00FF00, R"("color": "FF0000", "blend": "Additive")", 0, false},
        {"over a sky a little apart", 0x06FF00, R"("color": "FF0000")", 0, true},
        {"what the fog doesn't fall on", 0x00FF00, R"("color": "FF0000", "fog": false)", 0, true},
        {"what marks the stencil", 0x00FF00, R"("color": "FF0000", "stencil": "Write", "_StencilRef": 1)", 0, true},
        {"within the fog's end", 0x00FF00, R"("color": "FF0000")", 6, true},
    };
    const auto drawsOf = [&](bool withSheet, const Case& each) {
        RenderSettings::Current() = {.fog = true,
                                     .fogColor = Color::Hex(0x00FF00),
                                     .fogStartDistance = 5,
                                     .fogEndDistance = 15,
                                     .skybox = skyOf(each.horizon)};
        camera->GetTransform().SetPosition({0, 0, each.eye});
        SceneObject* sheet = withSheet ? &Sheet({0, 0, 20}, each.material).Object() : nullptr;
        Graphics::DrawFrame();
        const int draws = Graphics::DrawCalls();
        if (sheet) DestroyImmediate(*sheet);
        return draws;
    };
    for (const Case& each : cases) {
        EXPECT_EQ(drawsOf(true, each) - drawsOf(false, each), each.drawn ? 1 : 0) << each.what;
    }
    // Drawn over a sky of another colour, it shows the fog's.
    camera->GetTransform().SetPosition({0, 0, 0});
    RenderSettings::Current().skybox = skyOf(0x0000FF);
    MeshRenderer& sheet = Sheet({0, 0, 20}, R"("color": "FF0000")");
    EXPECT_THAT(ColorAt({0, 0, 20}), IsNear(green, tolerance));

    // Over the gaps that a camera below fills, the sky behind is that camera's.
    auto& below = Build(R"({"Camera": {"depth": -1, "shadows": false, "cullingMask": 0}})").AddComponent<Skybox>();
    camera->clearMode = Camera::ClearMode::Depth;
    const auto drawsWith = [&](uint32_t belowHorizon) {
        below.material = skyOf(belowHorizon);
        sheet.SetEnabled(true);
        Graphics::DrawFrame();
        const int draws = Graphics::DrawCalls();
        sheet.SetEnabled(false);
        Graphics::DrawFrame();
        return draws - Graphics::DrawCalls();
    };
    EXPECT_EQ(drawsWith(0x00FF00), 0);
    EXPECT_EQ(drawsWith(0x0000FF), 1);
}

// Frame after frame the software renderer smooths and grades each picture from the one just drawn, handing textures
// round instead of copying: no frame may show an earlier one, nor lose what was drawn beneath its filter.
// The filter takes the picture so far into the screen's other picture once that is shown, so it holds none of its own.
TEST_F(GraphicsTest, FramesInARowAreFilteredFromTheirOwnPicture) {
    const auto targetsHold = [] {
        const auto& all = MemoryTally::All();
        return (*std::ranges::find(all, "render targets", &MemoryTally::Name))->Bytes();
    };
    MeshRenderer& sheet = Sheet({0, 0, 10}, R"("color": "FF0000")");
    const auto drawn = [&] {
        RunFrames();
        return ColorAt({0, 0, 10});
    };
    for (int frame = 0; frame < 3; ++frame) drawn();
    const double unfiltered = targetsHold();
    auto& grading = camera->Object().AddComponent<ColorGrading>();
    grading.lookupTexture = Texture::FromJson(Json::Parse(R"({"pattern": "lookup", "hue": 120})"));
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(drawn(), IsNear(green, tolerance)) << frame;
    EXPECT_EQ(targetsHold(), unfiltered);
    sheet.GetTransform().SetPosition({0, 0, -10});
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(drawn(), IsNear(red, tolerance)) << frame;
    grading.blendAmount = 1.0f;
    EXPECT_THAT(drawn(), IsNear(blue, tolerance));
}

// Frame after frame, the main camera's picture is smoothed along its edges without samples: a red sheet tilted over a
// green one keeps its colours away from the edge, mixes them along it, and makes no colour that neither has.
TEST_F(GraphicsTest, FramesInARowAreSmoothedAlongTheirEdgesAlone) {
    camera->Object().SetTag("MainCamera");
    Sheet({0, 0, 10}, R"("color": "00FF00")").GetTransform().SetLocalScale(Vector3(20.0f));
    auto& tilted = Sheet({0, 0, 9}, R"("color": "FF0000")").GetTransform();
    tilted.SetLocalScale(Vector3(8.0f));
    tilted.SetPositionAndRotation({8.3f, 0, 9}, Math::Euler(0, 0, 7));
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        Graphics::DrawFrame();
    }
    const Bitmap shot = Graphics::Screenshot();
    int mixed = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const Color color = shot.At(x, y).ToColor();
            ASSERT_NEAR(color.r + color.g, 1.0f, 0.02f) << x << "," << y;
            ASSERT_LT(color.b, 0.02f) << x << "," << y;
            mixed += color.r > 0.1f && color.r < 0.9f;
        }
    }
    // The edge crosses the picture from top to bottom in steps of about eight rows, each of which is mixed.
    EXPECT_GE(mixed, shot.height / 8);
    EXPECT_LE(mixed, shot.height);
    const auto at = [&](Vector3 point) {
        const Vector2Int pixel(camera->WorldToScreenPoint(point));
        const Color color = shot.At(pixel.x, pixel.y).ToColor();
        return Vector3(color.r, color.g, color.b);
    };
    EXPECT_THAT(at({-3, 0, 10}), IsNear(green, 0.01f));
    EXPECT_THAT(at({3, 0, 9}), IsNear(red, 0.01f));
}

// Frame after frame, the main camera and the camera below it draw their picture upside down, which the smoothing turns
// upright: what stands above shows above, a sheet shows from its front alone, and a surface that reads the screen's
// picture at its own place on the screen reads the upper half above and the lower half below.
TEST_F(GraphicsTest, APictureDrawnUpsideDownForItsSmoothingShowsUpright) {
    constexpr int farLayer = 9;
    auto skybox = std::make_shared<Material>("Sky");
    skybox->SetMainTexture(Texture::White());
    RenderSettings::Current().skybox = skybox;
    const auto below = Build(R"({"Camera": {"depth": -1, "shadows": false}})").GetComponent<Camera>();
    below->cullingMask = LayerMask::Of(farLayer);
    camera->Object().SetTag("MainCamera");
    camera->clearMode = Camera::ClearMode::Depth;
    camera->cullingMask = ~LayerMask::Of(farLayer);
    Sheet({0, 2, 10}, R"("color": "FF0000")");
    MeshRenderer& low = Sheet({0, -2, 10}, R"("color": "00FF00")");
    low.Object().SetLayer(farLayer);
    Bitmap halves(1, 16, Color32::From(Color::Hex(0x00FF00)));  // rows from the bottom
    for (int row = 8; row < 16; ++row) halves.At(0, row) = Color32::From(Color::Hex(0xFF0000));
    auto screenRead = std::make_shared<Material>("PortalWindow");
    screenRead->SetMainTexture(std::make_shared<Texture>(std::move(halves)));
    MeshRenderer& window = Sheet({3, 0, 10}, R"("color": "FFFFFF")");
    window.SetSharedMaterial(screenRead);
    window.GetTransform().SetLocalScale({1, 4, 1});
    const auto drawn = [&](Vector3 point) {
        RunFrames();
        return ColorAt(point);
    };
    for (int frame = 0; frame < 3; ++frame) drawn({0, 0, 10});
    EXPECT_THAT(drawn({0, 2, 10}), IsNear(red, tolerance));
    EXPECT_THAT(drawn({0, -2, 10}), IsNear(green, tolerance));
    EXPECT_THAT(drawn({3, 1.5f, 10}), IsNear(red, tolerance));
    EXPECT_THAT(drawn({3, -1.5f, 10}), IsNear(green, tolerance));
    ASSERT_EQ(Graphics::CameraBelow(*camera), below);
    const Vector3 sky = drawn({-3, -2, 10});
    EXPECT_THAT(sky, testing::Not(IsNear(green, 0.5f)));
    low.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(drawn({0, -2, 10}), IsNear(sky, tolerance));
}

// The screen's two pictures, drawn in turn, draw on one depth: in every frame, whichever of the two it goes to, what
// stands in front hides what stands behind, drawn before it or after. A larger screen holds one more depth, not two.
TEST_F(GraphicsTest, TheScreensTwoPicturesDrawInTurnOnOneDepth) {
    const auto targetsHold = [] {
        const auto& all = MemoryTally::All();
        return (*std::ranges::find(all, "render targets", &MemoryTally::Name))->Bytes();
    };
    MeshRenderer& front = Sheet({0, 0, 5}, R"("color": "FF0000")");
    Sheet({0, 0, 10}, R"("color": "00FF00")");
    const auto drawn = [&] {
        RunFrames();
        return ColorAt({0, 0, 10});
    };
    for (int frame = 0; frame < 4; ++frame) {
        front.GetTransform().SetPosition({0, 0, frame % 2 == 0 ? 5.0f : 15.0f});
        EXPECT_THAT(drawn(), IsNear(frame % 2 == 0 ? red : green, tolerance)) << frame;
    }
    const double smaller = targetsHold();
    Screen::SetSize({192, 96});
    for (int frame = 0; frame < 3; ++frame) drawn();
    // Two colours and one depth and stencil, of four bytes a pixel each.
    EXPECT_EQ(targetsHold() - smaller, 3 * 4.0 * (192 - 96) * 96);
}

// A picture drawn small shows the mean of its pixels through its smaller levels, whatever its sides and however the
// card keeps them: here a red and green check against a sheet of the colour halfway between them, drawn at the same
// place. An opaque one, or one asked to, is kept in fewer bits and takes half the card; one with a pixel that is not
// quite opaque keeps its eight bits a channel.
TEST_F(GraphicsTest, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    const auto cardHolds = [] {
        const auto& all = MemoryTally::All();
        const auto tally = std::ranges::find(all, "pictures on the card", &MemoryTally::Name);
        return tally == all.end() ? 0.0 : (*tally)->Bytes();
    };
    for (const Texture::CardFormat format : {Texture::CardFormat::RGBA8, Texture::CardFormat::RGB565}) {
        for (const uint8_t alpha : {uint8_t{255}, uint8_t{254}}) {
            for (const Vector2Int& size : {Vector2Int{301, 157}, Vector2Int{256, 256}, Vector2Int{512, 3}}) {
                const Color32 red{255, 0, 0, alpha};
                const Color32 green{0, 255, 0, 255};
                Bitmap check(size.x, size.y);
                for (int y = 0; y < size.y; ++y) {
                    for (int x = 0; x < size.x; ++x)
                        check.pixels[static_cast<std::size_t>(y) * size.x + x] = (x + y) % 2 ? red : green;
                }
                MeshRenderer& sheet = Sheet({0, 0, 12}, R"("fog": false)");
                auto picture = std::make_shared<Texture>(std::move(check));
                picture->cardFormat = format;
                sheet.OwnMaterial()->SetMainTexture(picture);
                const double before = cardHolds();
                const Vector3 drawn = ColorAt({0, 0, 12});
                const double pixelBytes = (cardHolds() - before) / size.x / size.y;
                DestroyImmediate(sheet.Object());
                MeshRenderer& flat = Sheet({0, 0, 12}, R"("fog": false, "color": "808000")");
                const Vector3 mean = ColorAt({0, 0, 12});
                DestroyImmediate(flat.Object());
                const std::string name = fmt::format("{}x{} {} alpha {}", size.x, size.y, EnumName(format), alpha);
                EXPECT_NEAR(drawn.x, mean.x, tolerance) << name;
                EXPECT_NEAR(drawn.y, mean.y, tolerance) << name;
                EXPECT_NEAR(drawn.z, mean.z, tolerance) << name;
                // With its smaller levels, a third more.
                const bool packed = format == Texture::CardFormat::RGB565 || alpha == 255;
                EXPECT_NEAR(pixelBytes, packed ? 2.0 * 4 / 3 : 4.0 * 4 / 3, 0.1) << name;
            }
        }
    }
}

// An opaque picture kept in fewer bits that is painted clear in places goes up again whole in eight bits a channel,
// and shows what lies behind it there; painted opaque again, it goes back to fewer bits.
TEST_F(GraphicsTest, APicturePaintedClearKeepsItsAlpha) {
    const auto cardHolds = [] {
        const auto& all = MemoryTally::All();
        const auto tally = std::ranges::find(all, "pictures on the card", &MemoryTally::Name);
        return tally == all.end() ? 0.0 : (*tally)->Bytes();
    };
    constexpr int side = 16;
    const double before = cardHolds();
    MeshRenderer& sheet = Sheet({0, 0, 12}, R"("fog": false, "blend": "Alpha")");
    auto picture = std::make_shared<Texture>(Bitmap(side, side, Color32{255, 0, 0, 255}));
    sheet.OwnMaterial()->SetMainTexture(picture);
    EXPECT_THAT(ColorAt({0, 0, 12}), IsNear(red, tolerance));
    const double packed = cardHolds() - before;

    for (Color32& pixel : picture->EditRows(0, side).pixels) pixel = {0, 0, 0, 0};
    EXPECT_THAT(ColorAt({0, 0, 12}), ::testing::Not(IsNear(red, tolerance)));
    EXPECT_EQ(cardHolds() - before, 2 * packed);

    for (Color32& pixel : picture->EditRows(0, side).pixels) pixel = {0, 255, 0, 255};
    EXPECT_THAT(ColorAt({0, 0, 12}), IsNear(green, tolerance));
    EXPECT_EQ(cardHolds() - before, packed);
}

// A mesh draws the triangle that its indices name however many vertices it has, on either side of the most that two
// bytes an index can count: here the last three of them, the others all lying at one point.
TEST_F(GraphicsTest, AMeshDrawsTheTrianglesItsIndicesNameWhateverItsSize) {
    for (const uint32_t count : {3U, 65535U, 65536U, 70001U}) {
        auto mesh = std::make_shared<Mesh>();
        Mesh::Lists& lists = mesh->Edit();
        lists.positions.assign(count, Vector3(0, 0, 0));
        lists.positions[count - 3] = {-3, -3, 0};
        lists.positions[count - 2] = {0, 3, 0};
        lists.positions[count - 1] = {3, -3, 0};
        lists.submeshes = {{count - 3, count - 2, count - 1}};
        mesh->Changed();
        MeshRenderer& sheet = Sheet({0, 0, 10}, R"("color": "FF0000", "cull": "None")");
        sheet.SetMesh(mesh);
        EXPECT_THAT(ColorAt({0, 0, 10}), IsNear(red, tolerance)) << count;
        DestroyImmediate(sheet.Object());
    }
}

TEST_F(GraphicsTest, WhatIsDrawnIntoTexturesShowsInTheSameFrame) {
    const auto other =
        Build(R"({"Camera": {"depth": -1, "cullingMask": [], "backgroundColor": "00FF00"}})").GetComponent<Camera>();
    other->targetTexture = std::make_shared<RenderTexture>(8, 8);
    Sheet({-2, 0, 6}, R"("fog": false)").OwnMaterial()->SetMainTexture(other->targetTexture);
    EXPECT_THAT(ColorAt({-2, 0, 6}), IsNear(green, tolerance));

    Sheet({2, 0, 6}, R"("texture": {"model": {"shape": "sphere", "color": "FF0000", "glow": 1}, "size": 16})");
    EXPECT_THAT(ColorAt({2, 0, 6}), IsNear(red, tolerance));
}

// Drawn after the interface, a picture shows from the frame after on, smoothed or not, and the frame never waits for
// it.
TEST_F(GraphicsTest, APictureDrawnLateShowsFromTheNextFrameOn) {
    for (const bool smoothed : {false, true}) {
        const auto other = Build(R"({"Camera": {"depth": -1, "cullingMask": [], "backgroundColor": "00FF00"}})")
                               .GetComponent<Camera>();
        other->targetTexture = std::make_shared<RenderTexture>(8, 8, smoothed);
        other->drawnLate = true;
        MeshRenderer& sheet = Sheet({-2, 0, 6}, R"("fog": false)");
        sheet.OwnMaterial()->SetMainTexture(other->targetTexture);
        const auto drawn = [&] {
            RunFrames();
            return ColorAt({-2, 0, 6});
        };
        EXPECT_THAT(drawn(), ::testing::Not(IsNear(green, tolerance))) << smoothed;
        EXPECT_THAT(drawn(), IsNear(green, tolerance)) << smoothed;
        other->backgroundColor = Color::Hex(0xFF0000);
        EXPECT_THAT(drawn(), IsNear(green, tolerance)) << smoothed;
        EXPECT_THAT(drawn(), IsNear(red, tolerance)) << smoothed;
        DestroyImmediate(other->Object());
        DestroyImmediate(sheet.Object());
    }
}

// A smoothed picture that a camera draws keeps its samples while the camera draws it, frame after frame, and gives
// them back once it stops, keeping what it shows: a mini-game's pictures held 60 MB of them at home.
TEST_F(GraphicsTest, APictureGivesBackItsSamplesOnceItIsNoLongerDrawn) {
    const auto targetsHold = [] {
        const auto& all = MemoryTally::All();
        return (*std::ranges::find(all, "render targets", &MemoryTally::Name))->Bytes();
    };
    const auto other =
        Build(R"({"Camera": {"depth": -1, "cullingMask": [], "backgroundColor": "00FF00"}})").GetComponent<Camera>();
    constexpr int side = 32;
    other->targetTexture = std::make_shared<RenderTexture>(side, side, true);
    Sheet({-2, 0, 6}, R"("fog": false)").OwnMaterial()->SetMainTexture(other->targetTexture);
    const auto drawn = [&] {
        RunFrames();
        return ColorAt({-2, 0, 6});
    };
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(drawn(), IsNear(green, tolerance)) << frame;
    const double withSamples = targetsHold();
    EXPECT_THAT(drawn(), IsNear(green, tolerance));
    EXPECT_EQ(targetsHold(), withSamples);

    other->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(drawn(), IsNear(green, tolerance)) << frame;
    // Four samples a pixel, each with its colour and its depth.
    EXPECT_EQ(withSamples - targetsHold(), 4.0 * side * side * 8);
    other->SetEnabled(true);
    EXPECT_THAT(drawn(), IsNear(green, tolerance));
    EXPECT_EQ(targetsHold(), withSamples);
}

// A camera may draw into a part of its texture, frame after frame another part: what it drew before stays, even where
// the texture has samples that it gave back in between.
TEST_F(GraphicsTest, ACameraIntoAPartOfItsTextureLeavesTheRestAsItWas) {
    const auto other = Build(R"({"Camera": {"depth": -1, "cullingMask": [], "clearMode": "SolidColor",
                                             "backgroundColor": "FF0000"}})")
                           .GetComponent<Camera>();
    other->targetTexture = std::make_shared<RenderTexture>(32, 32, true);
    other->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    Sheet({0, 0, 6}, R"("fog": false)").OwnMaterial()->SetMainTexture(other->targetTexture);
    RunFrames();
    const Vector3 first = ColorAt({-0.5f, 0, 6}), second = ColorAt({0.5f, 0, 6});
    const bool firstIsRed = ::testing::Value(first, IsNear(red, tolerance));
    ASSERT_NE(firstIsRed, ::testing::Value(second, IsNear(red, tolerance))) << "half of the sheet shows the half drawn";

    other->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        Graphics::DrawFrame();
    }
    other->SetEnabled(true);
    other->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    other->backgroundColor = Color::Hex(0x00FF00);
    RunFrames();
    EXPECT_THAT(ColorAt({firstIsRed ? -0.5f : 0.5f, 0, 6}), IsNear(red, tolerance));
    EXPECT_THAT(ColorAt({firstIsRed ? 0.5f : -0.5f, 0, 6}), IsNear(green, tolerance));
}

TEST_F(GraphicsTest, ACameraThatOnlyClearsIsLeftOutWhenALaterOnePaintsTheWholeScreen) {
    Build(R"({"name": "Backdrop", "Camera": {"depth": -5, "cullingMask": [], "clearMode": "SolidColor"}})");
    const auto sky = Build(R"({"name": "Sky", "Camera": {"depth": -2, "cullingMask": []}})").GetComponent<Camera>();
    camera->clearMode = Camera::ClearMode::Depth;
    std::vector<std::string> drawn;
    const Owner watcher;
    Camera::OnPreCull.Add(watcher, [&](Camera& culling) { drawn.push_back(culling.Object().Name()); });
    const std::pair<Rect, std::vector<std::string>> cases[]{
        {{0, 0, 1, 1}, {"Sky", ""}},
        {{0, 0, 1, 0.5f}, {"Backdrop", "Sky", ""}},
    };
    for (const auto& [rect, cameras] : cases) {
        sky->rect = rect;
        drawn.clear();
        Graphics::DrawFrame();
        EXPECT_EQ(drawn, cameras);
    }
}

// The interface's cameras clear only the depth and mostly draw nothing but canvases, which write none: such a camera
// leaves the depth as it was, its canvas shows over what an earlier camera drew near the eye, and a later camera that
// keeps the depth still finds it cleared.
TEST_F(GraphicsTest, ACameraOfCanvasesAloneShowsThemOverAllAndLeavesTheDepthClearedForTheNext) {
    constexpr int laterLayer = 9;
    camera->cullingMask = ~LayerMask::Of(laterLayer);
    Sheet({0, 0, 2}, R"("color": "FF0000")").GetTransform().SetLocalScale({10, 10, 1});
    const auto interface = Build(R"({"name": "Interface", "Camera": {"depth": 5, "clearMode": "Depth",
                                     "cullingMask": []}})")
                               .GetComponent<Camera>();
    const auto later =
        Build(R"({"name": "Later", "Camera": {"depth": 7, "clearMode": "Nothing"}})").GetComponent<Camera>();
    later->cullingMask = LayerMask::Of(laterLayer);
    Sheet({3, 0, 8}, R"("color": "FFFFFF")").Object().SetLayer(laterLayer);
    // A green square of 20 pixels, 24 to the left of the middle.
    const float unit = 1.0f / Canvas::ScaleFactor();
    SceneObject& canvas = Build(fmt::format(R"({{"Canvas": {{"mode": "Camera", "planeDistance": 10}}, "children": [
        {{"RectTransform": {{"position": [{}, 0], "size": {}}}, "Image": {{"color": "00FF00"}}}}]}})",
                                            -24.0f * unit, 20.0f * unit));
    canvas.GetComponent<Canvas>()->SetCamera(interface);
    const auto pixel = [&](Vector2 offset) {
        Graphics::DrawFrame();
        const Vector2Int at = Vector2Int(Vector2(Screen::Size()) / 2.0f + offset);
        const Color color = Graphics::Screenshot().At(at.x, at.y).ToColor();
        return Vector3(color.r, color.g, color.b);
    };
    EXPECT_THAT(pixel({-24, 0}), IsNear(green, tolerance));
    EXPECT_THAT(pixel(Vector2(later->WorldToScreenPoint({3, 0, 8})) - Vector2(Screen::Size()) / 2.0f),
                IsNear(Vector3(1), tolerance));
}

TEST_F(GraphicsTest, ACameraShowsWhatIsOnItsLayersNowAsRenderersComeGoAndMove) {
    constexpr int hiddenLayer = 9;
    camera->cullingMask = ~LayerMask::Of(hiddenLayer);
    MeshRenderer& first = Sheet({-3, 0, 10}, R"("color": "FF0000")");
    MeshRenderer& second = Sheet({0, 0, 10}, R"("color": "00FF00")");
    MeshRenderer& third = Sheet({3, 0, 10}, R"("color": "FF0000")");
    second.Object().SetLayer(hiddenLayer);
    EXPECT_THAT(ColorAt({0, 0, 10}), IsNear(blue, tolerance));

    first.SetEnabled(false);
    second.Object().SetLayer(0);
    third.Object().SetLayer(hiddenLayer);
    EXPECT_THAT(ColorAt({-3, 0, 10}), IsNear(blue, tolerance));
    EXPECT_THAT(ColorAt({0, 0, 10}), IsNear(green, tolerance));
    EXPECT_THAT(ColorAt({3, 0, 10}), IsNear(blue, tolerance));
    first.SetEnabled(true);
    EXPECT_THAT(ColorAt({-3, 0, 10}), IsNear(red, tolerance));
}

TEST_F(GraphicsTest, ACameraBelowOneThatClearsOnlyDepthShowsInItsGapsAndHidesNothingThatItDraws) {
    constexpr int farLayer = 9;
    auto skybox = std::make_shared<Material>("Sky");
    skybox->SetMainTexture(Texture::White());
    RenderSettings::Current().skybox = skybox;
    const auto below = Build(R"({"name": "Below", "Camera": {"depth": -1, "shadows": false}})").GetComponent<Camera>();
    below->cullingMask = LayerMask::Of(farLayer);
    camera->clearMode = Camera::ClearMode::Depth;
    camera->cullingMask = ~LayerMask::Of(farLayer);
    // Below: red, near the eye. Above: solid green on the left, and farther off a half-clear white over everything.
    MeshRenderer& near = Sheet({0, 0, 2}, R"("color": "FF0000")");
    near.Object().SetLayer(farLayer);
    near.GetTransform().SetLocalScale({10, 10, 1});
    Sheet({-2, 0, 6}, R"("color": "00FF00")").GetTransform().SetLocalScale({2, 2, 1});
    Sheet({0, 0, 8}, R"("color": "FFFFFF80", "blend": "Alpha")").GetTransform().SetLocalScale({20, 20, 1});
    std::vector<std::string> drawn;
    const Owner watcher;
    Camera::OnPreCull.Add(watcher, [&](Camera& culling) { drawn.push_back(culling.Object().Name()); });

    EXPECT_THAT(ColorAt({-2, 0, 6}), IsNear(green, tolerance));
    EXPECT_THAT(ColorAt({3, 0, 8}), IsNear(Vector3(1, 0.5f, 0.5f), tolerance));
    EXPECT_EQ(drawn, (std::vector<std::string>{"", "Below", "", "Below"}));
}

TEST_F(GraphicsTest, PixelsThatCanBeMadeAgainGoOnceUploadedAndTheSkyStillLights) {
    int made = 0;
    const auto sky = std::make_shared<Texture>([&made] {
        ++made;
        Bitmap bitmap(16, 8, Color32::From(Color::Hex(0xFF0000)));
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, 2) = Color32::From(Color::Hex(0x00FF00));
        return bitmap;
    });
    auto skybox = std::make_shared<Material>();
    skybox->shader = "Sky";
    skybox->SetMainTexture(sky);
    RenderSettings::Current().skybox = skybox;
    Build(R"({"position": [0, 0, 4], "MeshRenderer": {"mesh": {"shape": "sphere", "radius": 1},
              "material": {"color": "FFFFFF", "_Gloss": 1}}})");
    const Vector3 lit = ColorAt({0, -0.5f, 3});
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(sky->HoldsPixels());
    EXPECT_EQ(sky->Width(), 16);
    // The light from the sky is kept, not made again in every frame.
    EXPECT_THAT(ColorAt({0, -0.5f, 3}), IsNear(lit, 1e-3f));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(sky->Pixels().At(0, 2).g, 255);
    EXPECT_EQ(made, 2);

    // Changed pixels cannot be made again, so they stay.
    sky->EditRows(0, 1).At(0, 0) = Color32::From(Color::Hex(0x0000FF));
    ColorAt({0, 0, 4});
    EXPECT_TRUE(sky->HoldsPixels());
    EXPECT_EQ(sky->Pixels().At(0, 0).b, 255);
    EXPECT_EQ(made, 2);
}

// A rehearsed camera draws nothing into its texture but hands each draw that the driver would tell apart to other
// threads, once. The same draws made afterwards were all rehearsed; one in another state was not.
TEST_F(GraphicsTest, ARehearsedCameraHandsEachOfItsDrawsOverOnce) {
    // Frames that are not drawn have nothing to spare, and the driver is not started for them.
    RunFrames(2);
    EXPECT_FALSE(Graphics::CanRehearse());
    Graphics::DrawFrame();
    if (!Graphics::CanRehearse()) GTEST_SKIP() << "the driver cannot be readied on other threads here";
    camera->SetEnabled(false);
    const auto hidden = Build(R"({"Camera": {"backgroundColor": "00FF00", "shadows": false, "antiAliasing": false}})")
                            .GetComponent<Camera>();
    const auto texture = std::make_shared<RenderTexture>(8, 8);
    hidden->targetTexture = texture;
    MeshRenderer& sheet = Sheet({0, 0, 4}, R"("color": "FF0000")");
    const auto centre = [&] {
        const Color color = texture->ReadPixels().At(4, 4).ToColor();
        return Vector3(color.r, color.g, color.b);
    };

    hidden->rehearsed = true;
    const int before = Graphics::RehearsedDraws();
    Graphics::DrawToTexture(*hidden);
    Graphics::DrawToTexture(*hidden);
    EXPECT_EQ(Graphics::RehearsedDraws(), before + 1);
    EXPECT_THAT(centre(), IsNear(green, tolerance));
    const auto start = std::chrono::steady_clock::now();
    while (Graphics::RehearsedDrawsDone() < Graphics::RehearsedDraws() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Graphics::RehearsedDrawsDone(), Graphics::RehearsedDraws());

    hidden->rehearsed = false;
    Graphics::CheckRehearsals(true);
    Graphics::DrawToTexture(*hidden);
    EXPECT_THAT(centre(), IsNear(red, tolerance));
    EXPECT_EQ(Graphics::UnrehearsedDraws(), 0);
    sheet.OwnMaterial()->blend = Material::Blend::Alpha;
    Graphics::DrawToTexture(*hidden);
    EXPECT_EQ(Graphics::UnrehearsedDraws(), 1);
    Graphics::CheckRehearsals(false);
}

// On the way out the threads are stopped without waiting for the draws still to be made, however many: those count
// as given up. Draws handed over afterwards start the threads again.
TEST_F(GraphicsTest, StoppingTheRehearsalsGivesUpWhatWaitsAndWaitsForNothing) {
    Graphics::DrawFrame();
    if (!Graphics::CanRehearse()) GTEST_SKIP() << "the driver cannot be readied on other threads here";
    camera->SetEnabled(false);
    const auto hidden = Build(R"({"Camera": {"shadows": false, "antiAliasing": false}})").GetComponent<Camera>();
    hidden->targetTexture = std::make_shared<RenderTexture>(8, 8);
    hidden->rehearsed = true;
    MeshRenderer& sheet = Sheet({0, 0, 4}, R"("color": "FF0000")");
    const auto handOver = [&](Material::Blend blend) {
        sheet.OwnMaterial()->blend = blend;
        Graphics::DrawToTexture(*hidden);
    };

    Graphics::HoldRehearsals(true);
    const int before = Graphics::RehearsedDraws();
    handOver(Material::Blend::Alpha);
    handOver(Material::Blend::Opaque);
    ASSERT_EQ(Graphics::RehearsedDraws(), before + 2);
    EXPECT_LT(Graphics::RehearsedDrawsDone(), Graphics::RehearsedDraws());
    Graphics::StopRehearsals();
    EXPECT_EQ(Graphics::RehearsedDrawsDone(), Graphics::RehearsedDraws());
    Graphics::HoldRehearsals(false);

    handOver(Material::Blend::Invisible);
    ASSERT_EQ(Graphics::RehearsedDraws(), before + 3);
    const auto start = std::chrono::steady_clock::now();
    while (Graphics::RehearsedDrawsDone() < Graphics::RehearsedDraws() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Graphics::RehearsedDrawsDone(), Graphics::RehearsedDraws());
}

TEST_F(GraphicsTest, ATexturesFilterChangedAfterItsUploadReadsByTheNewOneAtTheNextDraw) {
    // Red beside green, two pixels; 0.2 m left of the sheet's middle lies a fifth of the way from the seam.
    Bitmap pair(2, 1, Color32{255, 0, 0, 255});
    pair.At(1, 0) = {0, 255, 0, 255};
    const auto texture = std::make_shared<Texture>(std::move(pair));
    texture->wrap = Texture::Wrap::Clamp;
    texture->filter = Texture::Filter::Point;
    MeshRenderer& sheet = Sheet({0, 0, 3}, R"("color": "FFFFFF")");
    sheet.OwnMaterial()->SetMainTexture(texture);
    const auto isMixed = [](Vector3 color) { return color.r > 0.15f && color.g > 0.15f; };

    const Vector3 point = ColorAt({-0.2f, 0, 3});
    EXPECT_FALSE(isMixed(point)) << point.r << " " << point.g;
    EXPECT_NEAR(point.r + point.g, 1.0f, tolerance);
    for (const Texture::Filter smooth : {Texture::Filter::Bilinear, Texture::Filter::Trilinear}) {
        texture->filter = smooth;
        const Vector3 read = ColorAt({-0.2f, 0, 3});
        EXPECT_TRUE(isMixed(read)) << static_cast<int>(smooth) << ": " << read.r << " " << read.g;
        EXPECT_NEAR(std::max(read.r, read.g), 0.7f, 0.08f) << static_cast<int>(smooth);
    }
    texture->filter = Texture::Filter::Point;
    EXPECT_THAT(ColorAt({-0.2f, 0, 3}), IsNear(point, tolerance));
}

}  // namespace
}  // namespace Engine
