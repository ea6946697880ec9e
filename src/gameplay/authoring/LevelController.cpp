/*
 * Runs a level through its two lives: editing, where items are refreshed as often as needed, and
 * the bake, which turns them into a playable Level once. RefreshItems sets the setups, loads the
 * theme, mends and checks the item tree, then refreshes it from the roots down. On loading an
 * authored level, OnLoadExistingLevel does this first, then bakes through PrepareForGame, chooses
 * a setup and removes the controller. Static lookups such as ParentLevel and Theme go by the
 * file-wide `current`, so it must point at the right controller while items are built.
 */
#include "gameplay/authoring/LevelController.h"

#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/AnchoringTree.h"
#include "gameplay/authoring/BakedObjects.h"
#include "gameplay/authoring/LevelEditorPublicEvents.h"
#include "gameplay/authoring/items/markers/LevelDummyPlatforms.h"
#include "gameplay/authoring/items/markers/LevelFinish.h"
#include "gameplay/authoring/items/markers/LevelSpawnpoint.h"
#include "gameplay/authoring/items/markers/LevelStart.h"
#include "gameplay/authoring/items/pickups/LevelCollectable.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/pickups/CollectableKey.h"
#include "progress/economy/CollectableGroups.h"

namespace Vessa {

namespace Log = Engine::Log;
using Engine::Ref;

REGISTER_COMPONENT(LevelController);

namespace {

constexpr std::string_view rootName = "LEVEL";

// The controller that ParentLevel hands out. InitialSetup sets it on demand, a BuildScope for a
// time, and OnLoadExistingLevel for the bake.
Ref<LevelController> current;
bool showsPreviews = true;

// Setups count from 1 and the arrays from 0: index 0 is the setup with value 1. IndexOf is the way
// back; RefreshSetups sorts out LevelSetup::Default before it asks for an index.
LevelSetup SetupAt(size_t index) {
    return static_cast<LevelSetup>(index + 1);
}

size_t IndexOf(LevelSetup setup) {
    return static_cast<size_t>(setup) - 1;
}

Engine::Asset<LevelTheme> LoadLevelThemeBlank() {
    return Engine::Assets::Load<LevelTheme>("LevelThemes/LevelTheme_blank");
}

/// The last one, after an error for each one more.
template <class Marker>
Ref<Marker> FindOnly(const Engine::SceneObject& root, std::string_view name) {
    const auto markers = root.GetComponentsInChildren<Marker>();
    for (size_t i = 1; i < markers.size(); ++i) Log::Error(" > ERROR: Multiple {}", name);
    return markers.empty() ? nullptr : markers.back();
}

void CheckStartAndFinish(const Engine::SceneObject& root) {
    const auto start = FindOnly<LevelDummyStart>(root, "Dummy Start");
    const auto finish = FindOnly<LevelDummyFinish>(root, "Dummy Finish");
    // The dot of two unit quaternions is the cosine of half the angle between them, so this allows
    // about 0.16 degrees. The absolute value is needed because q and -q are the same rotation.
    constexpr float alignedDot = 0.999999f;
    if (start && finish &&
        std::abs(glm::dot(start->GetTransform().Rotation(), finish->GetTransform().Rotation())) <= alignedDot) {
        Log::Error(" > ERROR: Start / Finish not aligned");
    }
}

}  // namespace

// Puts this controller in charge and turns previews off, keeping the former values for the
// destructor. Scopes may nest, as each one restores what it found.
LevelController::BuildScope::BuildScope(LevelController& controller)
    : before(std::exchange(current, controller)), showedPreviews(std::exchange(showsPreviews, false)) {}

LevelController::BuildScope::~BuildScope() {
    current = before;
    showsPreviews = showedPreviews;
}

void LevelController::Describe(Engine::Fields& fields) {
    fields("levelTheme", levelTheme);
    fields("collectableGroupsEnabledStates", collectableGroupsEnabledStates)("collectableGroupsTypes",
                                                                             collectableGroupsTypes);
    // Each setup has its own pair of fields in a stored level.
    constexpr auto activeNames = std::to_array<std::string_view>(
        {"isActiveSetup1", "isActiveSetup2", "isActiveSetup3", "isActiveSetup4", "isActiveSetup5"});
    constexpr auto countNames = std::to_array<std::string_view>(
        {"objectsCountSetup1", "objectsCountSetup2", "objectsCountSetup3", "objectsCountSetup4", "objectsCountSetup5"});
    // Adding a setup without adding its two field names stops the build here.
    static_assert(activeNames.size() == setupCount && countNames.size() == setupCount);
    for (size_t i = 0; i < setupCount; ++i)
        fields(activeNames[i], isActiveSetup[i])(countNames[i], objectsCountSetup[i]);
}

void LevelController::InitialSetup() {
    auto root = Engine::Scene::Find(rootName);
    if (!root) {
        Log::Info("'LEVEL' was created");
        root = Engine::SceneObject::Create(std::string(rootName));
    }
    current = root->GetOrAddComponent<LevelController>();
}

// May create the "LEVEL" object and its controller. To ask without that effect, use
// ExistsParentLevelObject, or LevelExists, which looks for the object by name and not for a
// controller.
LevelController& LevelController::ParentLevel() {
    if (!current) InitialSetup();
    return *current;
}

bool LevelController::ExistsParentLevelObject() {
    return current;
}

bool LevelController::LevelExists() {
    return Engine::Scene::Find(rootName);
}

bool LevelController::ShowsPreviews() {
    return showsPreviews;
}

Level& LevelController::GetLevel() {
    return ParentLevelObject().GetOrAddComponent<Level>();
}

const LevelTheme& LevelController::Theme() {
    LevelController& controller = ParentLevel();
    Level& level = GetLevel();
    // Loads again if the level has no theme yet or the controller's theme name has changed since
    // the last load.
    if (!level.levelTheme || controller.loadedLevelTheme != controller.levelTheme)
        level.levelTheme = controller.LoadLevelTheme();
    return *level.levelTheme;
}

Engine::Asset<LevelTheme> LevelController::LoadLevelTheme() {
    if (levelTheme.empty()) levelTheme = "0";
    // Noted before the load is tried, so a name that finds no theme is not loaded and reported
    // again by each call of Theme.
    loadedLevelTheme = levelTheme;
    // A number has at least two digits in the theme's name: "3" is theme "03", "-3" theme "-03".
    const auto number = Engine::ParseNumber<int>(Engine::Trim(levelTheme));
    const std::string name =
        number ? fmt::format("{}{:02}", *number < 0 ? "-" : "", std::abs(static_cast<long>(*number))) : levelTheme;
    if (auto theme = ResourceHandler::LoadLevelTheme(name)) return theme;
    // Every item and level part dresses itself from the theme, so a level is never left without one: a name that
    // names no theme is reported and gets the blank one.
    Log::Error("There is no level theme '{}'; the blank theme is used", levelTheme);
    return LoadLevelThemeBlank();
}

// Editing

void LevelController::Refresh(bool forcedActivateAllSetups) {
    if (!RefreshItems(forcedActivateAllSetups)) return;
    // The level being edited is shown in the environment chosen for it.
    EnvironmentSetter::instance().SetUpEnvironment();
}

bool LevelController::RefreshItems(bool forcedActivateAllSetups) {
    // Comes before GetItems below, because it switches items on and off.
    RefreshSetups(forcedActivateAllSetups);
    GetLevel().levelTheme = LoadLevelTheme();
    const Items items = GetItems();
    AnchoringTree::RepairChildLists(items);
    // The refresh further down follows the tree by recursion, which would not end in a loop. The
    // lists must be mended first, as the check relies on them.
    if (!AnchoringTree::CheckForLoops(items)) return false;

    for (const auto& root : AnchoringTree::Roots(items)) {
        if (root) root->RefreshWithChildren();
    }
    CheckStartAndFinish(Object());

    int number = 0;
    // Numbers run from 1 in tree order. As each spawnpoint is moved to the end in turn, those
    // under one parent finish up last, in the order of their numbers.
    for (const auto& spawnpoint : AnchoringTree::Descendants<LevelSpawnpoint>(items)) {
        spawnpoint->SetSpawnpointNumber(++number);
        spawnpoint->GetTransform().SetAsLastSibling();
    }
    return true;
}

void LevelController::RefreshSetups(bool forcedActivateAllSetups) {
    // The counts start anew, so repeated refreshes do not add up. Items of the Default setup are
    // neither counted nor switched.
    objectsCountSetup = {};
    for (const auto& item : GetItems(true)) {
        if (item->levelSetup == LevelSetup::Default) continue;
        ++objectsCountSetup.at(IndexOf(item->levelSetup));
        item->Object().SetActive(forcedActivateAllSetups || isActiveSetup.at(IndexOf(item->levelSetup)));
    }
}

int LevelController::GetCollectablesCount() const {
    return static_cast<int>(Object().GetComponentsInChildren<LevelCollectable>().size());
}

int LevelController::GetSpawnpointsCount() const {
    return static_cast<int>(Object().GetComponentsInChildren<LevelSpawnpoint>().size());
}

int LevelController::GetObjectCount() const {
    return static_cast<int>(Object().GetComponentsInChildren<Engine::Transform>().size());
}

int LevelController::ObjectsCountSetup(LevelSetup setup) const {
    return objectsCountSetup.at(IndexOf(setup));
}

// Local positions in the order start, spawnpoints, finish. A missing start or finish is left out,
// and of several the last is taken.
std::vector<Vector3> LevelController::GetLevelTopologyPoints() const {
    const Items items = GetItems();
    std::vector<Vector3> points;
    const auto add = [&](const LevelItem* item) { points.push_back(item->GetTransform().LocalPosition()); };
    if (const auto starts = AnchoringTree::Descendants<LevelStart>(items); !starts.empty()) add(starts.back());
    std::ranges::for_each(AnchoringTree::Descendants<LevelSpawnpoint>(items), add);
    if (const auto finishes = AnchoringTree::Descendants<LevelFinish>(items); !finishes.empty()) add(finishes.back());
    return points;
}

// The bake

void LevelController::Awake() {
    if (Engine::Scene::IsPlaying())
        LevelEditorPublicEvents::OnLoadExistingLevel.Add(*this, &LevelController::OnLoadExistingLevel);
}

void LevelController::OnLoadExistingLevel() {
    // A baked level has nothing left to build.
    if (isBaked) return;
    {
        // An authored level is stored without its meshes.
        const Engine::Scene::ScopedMode authoring(true, false);
        // Ends with this block, before the bake, and puts the former `current` back.
        const BuildScope scope(*this);
        for (const auto& item : GetItems(true)) item->Init();
        // Both refreshes must succeed. A loop found in either ends the load here: the level is not
        // baked and the controller stays.
        if (!RefreshItems(true) || !RefreshItems(true)) return;
    }
    // Set again because the scope has just restored the former controller, and GetLevel and the
    // theme lookup below depend on it.
    current = *this;
    PrepareForGame();

    Level& level = GetLevel();
    // The first setup that is both active and filled wins: with setups 2 and 4 active and the list
    // of 2 empty, it is 4. If none fits, activeLevelSetup keeps its value. The lists are filled by
    // the bake, so this cannot move ahead of PrepareForGame.
    for (size_t i = 0; i < setupCount; ++i) {
        if (isActiveSetup[i] && !level.GetSetupList(SetupAt(i))->empty()) {
            level.activeLevelSetup = SetupAt(i);
            break;
        }
    }
    level.ActivateLevelSetup();
    // Last, since the steps above still read this controller's fields.
    Engine::Destroy(*this);
}

void LevelController::PrepareForGame() {
    // Once only: a second load in the same frame would give the level fresh, empty lists and leave it with no items
    // to fill them again.
    if (std::exchange(isBaked, true)) return;
    // Destroyed at once and not later, so that the steps below no longer meet the light's object.
    if (const auto light = Object().GetComponentInChildren<Engine::Light>(true))
        Engine::DestroyImmediate(light->Object());

    Level& level = GetLevel();
    level.environmentID.clear();
    level.levelTheme = Engine::Scene::IsPlaying() ? LoadLevelTheme() : LoadLevelThemeBlank();
    // Must precede the loop over the items: it gives the level the fresh lists that they fill.
    level.PrepareForGame();
    for (const auto& item : GetItems(true)) {
        if (!item) continue;
        // Items of inactive setups are switched on too, so each one is baked; which setup is shown
        // gets decided afterwards.
        item->Object().SetActive(true);
        item->PrepareForGame();
    }
    ReportEmptySetupEntries();

    // Follows the items' bake, so that level parts made there are dressed as well. The meshes and
    // colliders are gathered later still, from the finished objects.
    for (const auto& part : Object().GetComponentsInChildren<LevelPart>(true))
        part->OnLevelThemeChanged(*level.levelTheme);
    if (Engine::Scene::IsPlaying()) ActivateAllCollectables();
    if (const std::string report = level.VerifyKeys(); !report.empty()) Log::Error(" !!! VERIFY KEYS !!! ({})", report);

    customMeshes = BakedObjects::PrepareCustomMeshes(Object());
    level.staticColliders = BakedObjects::PrepareStaticColliders(Object());
    TakePanoramaPoint();
}

void LevelController::ReportEmptySetupEntries() const {
    for (size_t i = 0; i < setupCount; ++i) {
        // Counts entries whose reference is null. They are reported but stay in the list.
        const auto missing =
            std::ranges::count(*GetLevel().GetSetupList(SetupAt(i)), nullptr, &Ref<Engine::SceneObject>::Get);
        if (missing > 0) Log::Error("{} null objects were found for {}", missing, Engine::EnumName(SetupAt(i)));
    }
}

void LevelController::ActivateAllCollectables() const {
    Level& level = GetLevel();
    for (const auto& key : level.collectableKeys) level.PrepareActiveCollectableKey(key->difficulty, -1);
    // The index doubles as the CollectableGroups value, so both arrays must keep the order of that
    // enum.
    for (size_t group = 0; group < groupCount; ++group) {
        if (collectableGroupsEnabledStates[group]) {
            level.PrepareActiveCollectableGroup(static_cast<CollectableGroups>(group), collectableGroupsTypes[group]);
        }
    }
}

void LevelController::TakePanoramaPoint() const {
    const auto camera = GetTransform().Find("PanoramaCamera");
    // The point is read before the camera's object is destroyed. Without a camera the level gets
    // OrientedPoint::none, which replaces any earlier point.
    GetLevel().panoramaPoint = camera ? OrientedPoint(*camera) : OrientedPoint::none;
    if (camera) Engine::Destroy(camera->Object());
}

}  // namespace Vessa
