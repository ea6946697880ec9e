/*
 * Checks how JSON templates become objects and how assets are requested and released. Pointer
 * holds a text, references to objects and a reference to an asset, so one small template can try
 * parameters, lookups and faults. The fixture makes the data folder the asset root and writes
 * Arm.json there, which the tests then use, override or request.
 */
#include "engine/assets/AssetRequest.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Pointer final : Component {
    // The names given here are the keys a template may set; labelOnWaking is not among them.
    void Describe(Fields& fields) override { fields("label", label)("targets", targets)("spawns", spawns); }
    // Keeps the label as it was on waking, to show that fields and parameters are filled in before
    // Awake.
    void Awake() override { labelOnWaking = label; }

    std::string label;
    std::string labelOnWaking;
    std::vector<Ref<Transform>> targets;
    Asset<Template> spawns;
};
REGISTER_COMPONENT(Pointer);

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Assets::SetRoot(DataPath());
        WriteDataFile("Arm.json",
                      R"({"params": {"side": "left"}, "Pointer": {"label": "${side} arm", "targets": ["Hand"]},
                                      "children": [{"name": "Elbow", "children": [{"name": "Hand"}]}]})");
    }
};

}  // namespace

TEST_F(TemplateTest, UsesOverridesAndCopiesWithReferencesIntoTheCopy) {
    SceneObject& original = Build(R"({"children": [
        {"use": "Arm"},
        {"name": "Right", "use": "Arm", "with": {"side": "right"}, "set": {"Hand": {"position": [1, 0, 0]}}}]})");
    const Transform& copy = Instantiate(original).GetTransform();
    // With the original gone, a reference that still pointed into it would be empty, so the checks
    // below prove that the copy's references lead into the copy.
    DestroyImmediate(original);

    const auto left = copy.Find("Arm")->Object().GetComponent<Pointer>();
    const auto right = copy.Find("Right")->Object().GetComponent<Pointer>();
    EXPECT_EQ(left->labelOnWaking, "left arm");
    EXPECT_EQ(right->labelOnWaking, "right arm");
    EXPECT_EQ(right->targets.at(0), copy.Find("Right/Elbow/Hand"));
    // The hand's parents all stand at the origin, so the overridden local position is also its
    // world position.
    EXPECT_EQ(right->targets.at(0)->Position(), Math::right);
}

TEST_F(TemplateTest, AFaultNamesTheFileAndThePlace) {
    // Each text is stored as Broken.json, so a mention of "Broken" inside it refers to itself. The
    // expected problem follows directly after the file name.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "A", "Pointr": {}}]})", "/children/A/Pointr: unknown component"},
        {R"({"Pointer": {"lable": ""}})", "/Pointer/lable: unknown field"},
        {R"({"Pointer": {"label": 1}})", "/Pointer/label: expected a text"},
        {R"({"Pointer": {"targets": ["Foot"]}})", "/Pointer/targets/0: there is no object"},
        {R"({"Pointer": {"spawns": "../Arm"}})", "/Pointer/spawns: there is no asset"},
        {R"({"Pointer": {"spawns": "Broken"}})", "/Pointer/spawns: Broken: the asset contains itself"},
        {R"({"use": "Arm", "with": {"size": 1}})", "/with/size: unknown parameter"},
        {R"({"use": "Broken"})", "the template uses itself"},
        {R"({"name": )", "parse error at line 1"},
    };
    for (const auto& [text, problem] : cases) {
        // Drops what was loaded before, since every case reuses the same asset name.
        Assets::Clear();
        WriteDataFile("Broken.json", text);
        EXPECT_THAT([] { Instantiate("Broken"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fmt::format("Broken.json: {}", problem))));
        // A template that fails partway must leave no half-built objects behind.
        EXPECT_EQ(Scene::ObjectCount(), 0);
    }
}

TEST_F(TemplateTest, RequestsCompleteNextFrameAndTheLastReleaseUnloads) {
    auto first = Assets::LoadAsync<Template>("Arm");
    auto second = Assets::LoadAsync<Template>("Arm");
    // There is no Leg.json; the request reports that through its status instead of throwing.
    const auto missing = Assets::LoadAsync<Template>("Leg");
    EXPECT_FALSE(first.IsDone());
    RunFrames();
    EXPECT_EQ(missing.Status(), LoadStatus::Failed);

    const Ref<SceneObject> prototype = first.Result()->Root();
    // Both requests hold the same asset, so the first release keeps it and the second unloads it,
    // prototype included.
    first.Release();
    EXPECT_TRUE(prototype);
    second.Release();
    EXPECT_FALSE(prototype);
}
