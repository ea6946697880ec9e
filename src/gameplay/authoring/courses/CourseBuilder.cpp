/*
 * Turns a course plan into a level template: creates the planned items under an inactive root,
 * hangs each on its anchor, refreshes them, bakes them and wraps the root. The items are kept at
 * the same indexes as in the plan, because anchors name their parents by index. The order in Build
 * matters: backbones are checked after the refreshes and before the bake, and pickups are numbered
 * once the bake has filled the level. A fault throws, and the half-made level is destroyed on the
 * way out. Registered as an asset provider, the same path serves addresses on demand.
 */
#include "gameplay/authoring/courses/CourseBuilder.h"

#include "engine/scene/Scene.h"
#include "foundation/resources/LevelNames.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/courses/CourseCatalogue.h"
#include "gameplay/authoring/courses/CourseError.h"
#include "gameplay/authoring/courses/CoursePlanner.h"
#include "gameplay/authoring/items/markers/LevelCameraPath.h"
#include "gameplay/authoring/items/terrain/BackbonePiece.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/pickups/CollectableKey.h"
#include "gameplay/pickups/CollectableStar.h"

namespace Vessa::Courses {
namespace {

using Engine::Ref;
using Engine::SceneObject;

constexpr std::string_view bananaLevelPrefix = "Bananas_";

/// The level under construction. Its root stays inactive, which keeps it out of the physics and the picture.
class Workshop {
public:
    explicit Workshop(const CoursePlan& plan) : plan(plan) {}
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    // After a successful Build the root is null, so this destroys a level only when something
    // threw.
    ~Workshop() {
        if (root) Engine::DestroyImmediate(*root);
    }

    Engine::Asset<Engine::Template> Build() {
        root->SetActive(false);
        auto& controller = root->AddComponent<LevelController>();
        // The banana levels' second group of pickups is their bananas.
        if (plan.name.starts_with(bananaLevelPrefix))
            controller.collectableGroupsTypes[static_cast<std::size_t>(CollectableGroups::Group1)] =
                CollectableTypes::banana;
        const LevelController::BuildScope scope(controller);
        // A skipped item still takes its place as a null, which keeps items[i] the item of
        // plan.items[i].
        for (const PlannedItem& item : plan.items) items.push_back(Create(item));
        AddDrivingLines();

        // Twice: whether two pieces are joined is known only once they have been placed.
        if (!controller.RefreshItems(true) || !controller.RefreshItems(true))
            throw CourseError(plan.name + ": its items hang in a loop");
        CheckBackbones();
        controller.PrepareForGame();
        NumberPickups(LevelController::GetLevel());
        NameLevel(LevelController::GetLevel());
        Engine::DestroyImmediate(controller);

        root->SetName(plan.name);
        // Emptied in the same step, so that the destructor leaves alone the object that the
        // template has been given.
        auto course = std::make_shared<Engine::Template>(*std::exchange(root, nullptr));
        course->Root().SetActive(true);
        return course;
    }

private:
    /// Null for an item of a setup that this course is never played in.
    Ref<LevelItem> Create(const PlannedItem& planned) {
        if (!plan.ChoosesSetup() && planned.origin.setup > LevelSetup::Setup_1) return nullptr;
        try {
            LevelItem& item = AddItem(planned.type, planned.origin.setup);
            item.Object().SetTag(planned.origin.tag);
            Hang(item, planned);
            if (planned.backbone) dynamic_cast<BackbonePiece&>(item).backbone = BBCurve::Backbone(*planned.backbone);
            Engine::Fields::Of(item).Read(ToJson(planned.fields), {.object = &item.Object()});
            return item;
        } catch (const Engine::DataError& error) {
            // AddItem does not know where the course asked for the type, so the place goes in
            // front here.
            throw CourseError(error.what()).Within(PlaceOf(planned));
        }
    }

    LevelItem& AddItem(const std::string& typeName, LevelSetup setup) {
        // Courses leave out the prefix: "DummyStart" finds LevelDummyStart.
        const auto* type = Engine::ComponentType::Find("Level" + typeName);
        auto* item =
            type ? dynamic_cast<LevelItem*>(&SceneObject::Create(typeName, &root->GetTransform()).AddComponent(*type))
                 : nullptr;
        if (!item) throw CourseError("there is no item Level" + typeName);
        // Counted before the item joins the list: the item at index 4 gets id 5.
        item->instanceId = static_cast<int>(items.size()) + 1;
        item->levelSetup = plan.ChoosesSetup() ? setup : LevelSetup::Default;
        item->Init();
        return *item;
    }

    void Hang(LevelItem& item, const PlannedItem& planned) const {
        const Anchor& anchor = planned.anchor;
        if (anchor.item >= 0)
            item.SetParentAchoringPoint(items[anchor.item], anchor.surface, anchor.point, false, false);
        if (planned.pivotSurface != item.pivotSurfaceIndex)
            item.SetPivot(planned.pivotSurface, Surfaces::middle, false, false);
        // The plan has poses in the whole course, while an item keeps its offset from what it
        // hangs on: on an unturned anchor at z 10, a pose at z 12 becomes an offset of z 2.
        const OrientedPoint offset = anchor.frame.InverseTransformOrientedPoint(planned.pose);
        item.offsetPosition = offset.position;
        item.offsetRotation = offset.rotation;
    }

    void AddDrivingLines() {
        auto& line = root->AddComponent<DrivingLine>();
        line.points = plan.line1;
        line.pointsSetup2 = plan.line2;
        line.isStandIn = plan.isStandIn;
        // With a single line the path belongs to no setup; a second line splits them into one path
        // for each.
        AddCameraPath(plan.line1, plan.line2.empty() ? LevelSetup::Default : LevelSetup::Setup_1);
        if (!plan.line2.empty()) AddCameraPath(plan.line2, LevelSetup::Setup_2);
    }

    void AddCameraPath(const DrivingLine::Points& points, LevelSetup setup) {
        auto& path = static_cast<LevelCameraPath&>(AddItem("CameraPath", setup));
        // These come after the planned items, so the indexes that anchors and CheckBackbones use
        // stay good.
        items.emplace_back(path);
        path.pointsStep = DrivingLine::spacing;
        for (const DrivingLine::Point& point : points) {
            path.points.push_back(point.position);
            path.isOnGround.push_back(!point.airborne);
        }
    }

    void CheckBackbones() const {
        for (size_t i = 0; i < plan.items.size(); ++i) {
            // A skipped item is null and passes, as does one that is no backbone piece.
            const auto* piece = dynamic_cast<const BackbonePiece*>(items[i].Get());
            if (piece && piece->editorWarningInvalidBackbone)
                throw CourseError("its backbone is not valid").Within(PlaceOf(plan.items[i]));
        }
    }

    /// The same ids on every load, so that what was collected stays collected when a run resumes.
    void NumberPickups(const Level& level) const {
        constexpr int bitsPerCourse = 16;
        // A seed of 3 starts at 3 * 65536 = 196608 and the first container gets 196609. Adding a
        // pickup to the course shifts the ids of those after it.
        std::int64_t id = static_cast<std::int64_t>(plan.Seed()) << bitsPerCourse;
        const auto number = [&](const auto& pickups) {
            for (const auto& pickup : pickups) pickup->uniqueID = ++id;
        };
        number(level.collectableContainers);
        number(level.collectableKeys);
        number(level.collectableStars);
    }

    /// A course named with a prefix, "race_003_v01", is that level of its kind: its records are filed under the name.
    void NameLevel(Level& level) const {
        const auto prefix = ResourceHandler::ExtractLevelPrefix(plan.name);
        if (!prefix) return;
        level.prefix = *prefix;
        level.id = ResourceHandler::ExtractLevelID(plan.name);
        level.version = ResourceHandler::ExtractLevelVersion(plan.name);
    }

    std::string PlaceOf(const PlannedItem& item) const {
        return fmt::format("{}: {} in {}", item.origin.place, item.type, plan.name);
    }

    const CoursePlan& plan;
    // Declared before root: the mode is set before the root is created and ends after the root has
    // been destroyed.
    Engine::Scene::ScopedMode authoring{true, false};
    Ref<SceneObject> root = SceneObject::Create("LEVEL");
    std::vector<Ref<LevelItem>> items;  // in the plan's order
};

Engine::Asset<Engine::Template> ProvideCourse(std::string_view address) {
    const auto parts = Engine::Split(address, '/');
    // The size test comes first, since the one after it reads the last part but one.
    const bool isCourse = parts.size() > 2 && parts.back() == parts[parts.size() - 2];
    if (!isCourse) return nullptr;
    const CoursePlan plan = PlanCourse(CourseCatalogue::Shipped(), parts.back());
    if (plan.isStandIn) Engine::Log::Info("No course is called {}: it gets a stand-in", plan.name);
    return BuildCourse(plan);
}

// The value is not read; initialising it registers ProvideCourse at program start.
[[maybe_unused]] const bool isProviding = Engine::Assets::AddProvider<Engine::Template>("LevelPrefabs/", ProvideCourse);

}  // namespace

Engine::Asset<Engine::Template> BuildCourse(const CoursePlan& plan) {
    return Workshop(plan).Build();
}

}  // namespace Vessa::Courses
