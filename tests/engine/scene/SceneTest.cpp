/*
 * Drives whole frames and compares the text that small components write with what a scene has to
 * honour: hook order, destruction at awkward moments and reparenting. Both recording components
 * keep their text behind a shared_ptr that the tests copy, so it can still be read once the
 * component is gone. Both can also be told to destroy their object at a named moment, which is how
 * one loop covers many points of death.
 */
#include "engine/assets/AssetRequest.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using SceneTest = EngineTest;

/// Writes down its hooks, and does `mischief` inside the one that is named.
struct Witness final : Component {
    void Note(std::string_view hook) {
        *notes += fmt::format("{} ", hook);
        // The exchange puts a do-nothing function in place before the old one runs, so the
        // mischief happens once even if the tree's destruction enters the same hook again. An
        // empty mischiefIn matches no hook, so the null default is not called.
        if (hook == mischiefIn) std::exchange(mischief, [](Witness&) {})(*this);
        ++calls;  // It goes on using its own fields afterwards.
    }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("step"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::shared_ptr<std::string> notes = std::make_shared<std::string>();
    int calls = 0;
    std::string mischiefIn;
    void (*mischief)(Witness&) = nullptr;
};

}  // namespace

TEST_F(SceneTest, HooksComeInOrderAndOnlyWhileActive) {
    SceneObject& object = SceneObject::Create("Object");
    object.SetActive(false);
    const auto notes = object.AddComponent<Witness>().notes;
    // While the object is inactive, this frame brings not even awake. Switching it on brings awake
    // and enable at once, before another frame is run.
    RunFrames();
    object.SetActive(true);
    EXPECT_EQ(*notes, "awake enable ");
    RunFrames();
    object.SetActive(false);
    object.SetActive(true);
    // With time standing still, update and late still come but step does not. Destroy waits too:
    // the object gets one more update and late before disable and destroy, and the second frame
    // adds nothing. Start is not repeated after the second enable.
    Time::SetTimeScale(0.0f);
    Destroy(object);
    RunFrames(2);
    EXPECT_EQ(*notes, "awake enable start step update late disable enable update late disable destroy ");
}

TEST_F(SceneTest, ATreeCanBeDestroyedFromInsideAnyOfItsHooks) {
    for (const char* hook : {"awake", "enable", "start", "step", "update", "late", "disable", "destroy"}) {
        const Ref<SceneObject> parent = SceneObject::Create("Parent");
        const Ref<SceneObject> child = SceneObject::Create("Child", &parent->GetTransform());
        // The mischief is set in the setup function and not on the returned component, since awake
        // and enable may have run by the time AddComponent returns.
        const auto notes =
            child
                ->AddComponent<Witness>([hook](Witness& witness) {
                    witness.mischiefIn = hook;
                    witness.mischief = [](Witness& self) { DestroyImmediate(self.GetTransform().Root().Object()); };
                })
                .notes;
        RunFrames();
        // No plain frame brings disable or destroy, so in those two cases the child is still alive
        // here and has to be destroyed to reach the hook.
        if (child) Destroy(*child);
        RunFrames();
        EXPECT_FALSE(parent) << hook;
        // find gives the first "destroy", and the position compared with is that of the last
        // possible one, so the hook ran once and nothing was noted after it.
        EXPECT_EQ(notes->find("destroy"), notes->size() - std::string("destroy ").size()) << *notes;
        EXPECT_EQ(Scene::ObjectCount(), 0);
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfZero) {
    Transform& parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = Build(R"({"position": [5, 0, 0]})").GetTransform();
    child.SetParent(&parent);
    EXPECT_THAT(child.Position(), IsNear(Vector3(5, 0, 0), 1e-5f));
    // The offset in the world is (4, -2, -3). Undoing the quarter turn gives (3, -2, 4), and
    // halving that for the scale of 2 gives (1.5, -1, 2).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(1.5f, -1, 2), 1e-5f));
    EXPECT_THAT(child.LossyScale(), IsNear(Math::one, 1e-5f));

    child.SetParent(nullptr);
    parent.SetLocalScale(0.0f);
    child.SetParent(&parent);
    // A scale of zero cannot be divided out, so the local position falls back to zero instead of
    // becoming infinite or not a number.
    EXPECT_EQ(child.LocalPosition(), Math::zero);

    parent.SetParent(&child);
    EXPECT_TRUE(TookError("can't be put under"));
}

namespace {

/// Keeps a routine, a load and a handler going, and gives up its own object inside the one that is named.
struct Errand final : Component {
    Routine Walk() {
        co_await Frames(1);
        Note("walk");
        co_await Seconds(1.0f);
        Note("arrive");
    }

    // Load and bell get two handlers apiece, so a death in the first shows whether the second is
    // still called.
    void Begin(Event<>& bell) {
        StartRoutine(Walk());
        const auto load = Assets::LoadAsync<Template>("Parcel");
        load.OnCompleted({*this, [this](const Asset<Template>&) { Note("parcel"); }});
        load.OnCompleted({*this, [this](const Asset<Template>&) { Note("receipt"); }});
        bell.Add(*this, [this] { Note("bell"); });
        bell.Add(*this, [this] { Note("echo"); });
    }

    void Note(std::string_view what) {
        *diary += fmt::format("{} ", what);
        // The diary outlives the errand: whatever runs after this line must not touch the errand.
        if (what == dieAt) DestroyImmediate(Object());
    }

    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
    std::string dieAt;
};

}  // namespace

TEST_F(SceneTest, AnObjectMayDieWithItsRoutinesLoadsAndHandlersPendingOrInsideThem) {
    Assets::SetRoot(DataPath());
    WriteDataFile("Parcel.json", "{}");
    // The later texts are the first one cut off right after the word at which the errand dies.
    // "start" is not a word it notes: the test itself destroys the object then, before a frame has
    // run.
    const std::pair<const char*, const char*> cases[] = {
        {"", "parcel receipt walk bell echo arrive bell echo "},
        {"start", ""},
        {"parcel", "parcel "},
        {"walk", "parcel receipt walk "},
        {"bell", "parcel receipt walk bell "},
    };
    for (const auto& [dieAt, expected] : cases) {
        Event<> bell;
        auto& errand = SceneObject::Create("Errand").AddComponent<Errand>();
        errand.dieAt = dieAt;
        const auto diary = errand.diary;
        const Ref<SceneObject> object = errand.Object();
        errand.Begin(bell);
        if (dieAt == std::string_view("start")) DestroyImmediate(*object);
        RunFrames();
        if (object) bell();
        RunSeconds(2.0f);
        // Rung whether or not the object lives: the event outlasts its listener, and handlers of a
        // dead owner must stay silent.
        bell();
        EXPECT_EQ(*diary, expected) << dieAt;
        EXPECT_EQ(static_cast<bool>(object), *dieAt == '\0') << dieAt;
        if (object) DestroyImmediate(*object);
        EXPECT_EQ(Scene::ObjectCount(), 0);
        Assets::Clear();
    }
}
