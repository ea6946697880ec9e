/*
 * Joins several levels into one course and hands calls such as Pause and SetTheme on to each
 * section. The sections must be added with AddLevel before Init, which puts them end to end, each
 * start on the previous finish, and adds gates, portals and spawnpoints as the init flags ask.
 * Sections report back through OnLoaded; the last report gathers their keys and collectables and
 * announces the course as loaded. Destroy returns the gates, destroys portals and sections, and
 * empties the lists.
 */
#include "gameplay/level/CompositeLevel.h"

#include "engine/core/Random.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/gates/GatePlacement.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/pickups/CollectableKey.h"
#include "gameplay/pickups/CollectableStar.h"
#include "gameplay/portals/EnvironmentPortal.h"

namespace Vessa {
namespace {

constexpr int starsSeed = 0;
constexpr int mostStars = 3;
/// From the last finish point to where the ball comes to rest, on the gate's floor.
constexpr Vector3 restOffset{0.0f, 0.5f, 6.0f};
/// Turns a seam's frame into that of something standing on the road.
constexpr Vector3 standingOnRoad{-90.0f, 0.0f, -180.0f};

std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view mark = "(Clone)";
    // The search starts over after each erasure, so repeated marks go too: Road(Clone)(Clone)
    // becomes Road.
    for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark)) name.erase(at, mark.size());
    return name;
}

}  // namespace

CompositeLevel& CompositeLevel::Create(std::string name) {
    return Engine::SceneObject::Create(std::move(name)).AddComponent<CompositeLevel>();
}

// Only empties the bookkeeping. Destroy gets rid of the portals and sections before it calls this,
// since afterwards they can't be reached from here.
void CompositeLevel::Initialize() {
    levels.clear();
    portals.clear();
    levelsLoadedCount = 0;
    isMissingSection = false;
}

void CompositeLevel::AddLevel(Level* section) {
    if (!section) {
        // A gap in the course is remembered, and Init then reports failure instead of placing
        // sections.
        isMissingSection = true;
        return;
    }
    if (!levelTheme) levelTheme = section->levelTheme;
    if (levels.empty()) pointStart = pointFinish = OrientedPoint::zero;
    // Adds the section's own start-to-finish offset to the chain: unrotated sections 10 and 20
    // long move the finish to z = 10, then z = 30. Init replaces this forecast with the placed
    // sections' points.
    pointFinish =
        pointFinish.TransformOrientedPoint(section->pointStart.InverseTransformOrientedPoint(section->pointFinish));
    levels.emplace_back(section);
    section->OnLoaded.Add(*this, &CompositeLevel::OnSectionLoaded);
}

void CompositeLevel::Init(const Vector3& position, const Quaternion& rotation, bool pointStartIsPivot) {
    Place({position, rotation}, pointStartIsPivot);
    PrepareForGame();
    // Gates and portals of an earlier Init go first, so that calling it again does not pile them
    // up.
    CleanUp();
    if (levels.empty() || isMissingSection) {
        Engine::Log::Error("{} can't be put together: {}", Name(),
                           isMissingSection ? "a section is missing" : "it has no sections");
        OnLoadFailed();
        return;
    }

    // The order matters: gates sit on sections already placed, and AdoptSpawnpoints expects the
    // seams' points to be in the list already.
    PlaceSections();
    if (initGates) PlaceGates();
    if (initSpawnpoints || initSpawnpointsRaces) AddSeamSpawnpoints();
    if (initSectionsSpawnpoints) AdoptSpawnpoints();
    pointStart = FromFrameOf(*levels.front(), levels.front()->pointStart);
    pointFinish = FromFrameOf(*levels.back(), levels.back()->pointFinish);
}

void CompositeLevel::PlaceSections() {
    OrientedPoint seam = WorldPose();
    int number = 0;
    for (const auto& section : levels) {
        section->DestroyDummyPlatforms();
        section->Object().SetName(
            fmt::format("{} Section {} -> {}", Name(), ++number, WithoutCloneMarks(section->Name())));
        section->GetTransform().SetAsLastSibling();
        // Listening starts before the section's Init, so that emitters it makes while being set up
        // are passed on too.
        section->OnSoundEmitterCreated.Add(*this, &Level::FireOnSoundEmitterCreated);
        section->skins = skins;
        // With true the section's start is its pivot, so the start, not the section's origin,
        // lands on the seam.
        section->Init(seam.position, seam.rotation, true);
        seam = section->GetPointFinish(Space::World);
        // number already counts this section, so the last one gets no portal: three sections give
        // portals 0 and 1.
        if (initPortals && number < std::ssize(levels)) {
            const Engine::Ref<EnvironmentPortal> portal = ResourceHandler::GetEnvironmentPortal();
            portal->Object().SetName(fmt::format("Composite Level Portal {}", number - 1));
            portal->GetTransform().SetPositionAndRotation(seam.position, seam.rotation);
            portals.push_back(portal);
        }
        AdoptContents(*section);
    }
}

void CompositeLevel::AdoptContents(const Level& section) {
    AdoptExtraLocations(section, levels.front() == &section);
    AdoptSkinables(section);
    // The first section with both an entry and a known place for it supplies the course's; later
    // ones are passed over.
    if (!HasHardcoreSectionEntry() && section.HasHardcoreSectionEntry() && !section.hardcoreSectionLocation.IsNone()) {
        hardcoreSectionEntry = section.hardcoreSectionEntry;
        hardcoreSectionLocation = FromFrameOf(section, section.hardcoreSectionLocation);
    }
}

void CompositeLevel::PlaceGates() {
    const auto dress = [this](FinishGate& gate, std::string name) {
        gate.Object().SetName(std::move(name));
        gate.SetTerrainLook(false, false, levelTheme);
    };
    gateFinish = PlaceFinishGate(*levels.back());
    dress(*gateFinish, "Composite Level Gate Finish");
    gateStart = PlaceStartGate(*levels.front());
    dress(*gateStart, "Composite Level Gate Start");
}

void CompositeLevel::AddSeamSpawnpoints() {
    // Starts at 1, because the course's own start is no seam: three sections get two points.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const OrientedPoint seam = levels[i]->GetPointStart(Space::World);
        AddSpawnpoint(seam.position, seam.rotation * Math::Euler(standingOnRoad), initSpawnpointsRaces);
    }
}

void CompositeLevel::AdoptSpawnpoints() {
    // The seams' points, when they were added, are one for each section after the first. The sections' own go in
    // among them in course order, each section's seam point before its own, and all are numbered along the course.
    std::vector<Engine::Ref<Spawnpoint>> seams = std::exchange(spawnpoints, {});
    // With three sections and two seam points the order becomes section 1, seam 1, section 2, seam
    // 2, section 3. Any other count can't be matched to seams, so those points stay in front.
    const bool betweenSections = seams.size() + 1 == levels.size();
    if (!betweenSections) spawnpoints = std::move(seams);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (betweenSections && i > 0) spawnpoints.push_back(seams[i - 1]);
        for (const auto& spawnpoint : levels[i]->spawnpoints) {
            spawnpoint->spawnPoint = FromFrameOf(*levels[i], spawnpoint->spawnPoint);
            spawnpoints.push_back(spawnpoint);
        }
    }
    int number = 0;
    for (const auto& spawnpoint : spawnpoints) {
        spawnpoint->spawnpointNumber = ++number;
        spawnpoint->Object().SetName(fmt::format("Spawnpoint {}", number));
    }
}

void CompositeLevel::OnSectionLoaded() {
    // Sections may finish in any order, so nothing is gathered before the last one. All must be
    // added before the first reports, or the counts could match too early.
    if (++levelsLoadedCount != std::ssize(levels)) return;
    for (const auto& section : levels) {
        // The whole course has one key: the first.
        for (const auto& key : section->currentCollectableKeys) {
            if (currentCollectableKeys.empty()) {
                currentCollectableKeys.push_back(key);
            } else {
                Engine::Destroy(key->Object());
            }
        }
        currentCollectables.insert(currentCollectables.end(), section->currentCollectables.begin(),
                                   section->currentCollectables.end());
    }
    SetActiveHardcoreSectionEntry(hardcoreSectionEntryActive);
    // Listeners are told last, when the gathered lists are complete.
    FireOnLoaded();
}

void CompositeLevel::CleanUp() {
    // They are forgotten too: a gate that went back to its pool may soon be another level's.
    ResourceHandler::ReleaseFinishGate(std::exchange(gateStart, {}));
    ResourceHandler::ReleaseFinishGate(std::exchange(gateFinish, {}));
    // The list is emptied before the loop destroys anything; a portal that is already gone is
    // skipped.
    for (const auto& portal : std::exchange(portals, {}))
        if (portal) Engine::Destroy(portal->Object());
}

void CompositeLevel::SetActive(bool state) {
    Level::SetActive(state);
    for (const auto& section : levels) section->SetActive(state);
}

void CompositeLevel::ResetLevel() {
    for (const auto& section : levels) section->ResetLevel();
    Level::ResetLevel();
}

void CompositeLevel::SetEnablePhysics(bool state) {
    for (const auto& section : levels) section->SetEnablePhysics(state);
    Level::SetEnablePhysics(state);
}

void CompositeLevel::StartLevel() {
    for (const auto& section : levels) section->StartLevel();
    Level::StartLevel();
}

void CompositeLevel::Pause(bool state) {
    for (const auto& section : levels) section->Pause(state);
    Level::Pause(state);
}

void CompositeLevel::SetTheme(Engine::Asset<LevelTheme> theme) {
    levelTheme = std::move(theme);
    for (const auto& section : levels) section->SetTheme(levelTheme);
}

void CompositeLevel::Destroy() {
    // The gates go back to their pool first, before the sections and this level are destroyed.
    CleanUp();
    for (const auto& section : levels) {
        if (!section) continue;
        section->OnSoundEmitterCreated.Remove(*this, &Level::FireOnSoundEmitterCreated);
        section->Destroy();
    }
    Initialize();
    Level::Destroy();
}

void CompositeLevel::SetActiveLevelSetup(LevelSetup setup) {
    Level::SetActiveLevelSetup(setup);
    for (const auto& section : levels) section->SetActiveLevelSetup(setup);
}

void CompositeLevel::PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type) {
    Level::PrepareActiveCollectableGroup(group, type);
    for (const auto& section : levels) section->PrepareActiveCollectableGroup(group, type);
}

void CompositeLevel::PrepareActiveCollectableKey(int difficulty, int ignored) {
    Level::PrepareActiveCollectableKey(difficulty, ignored);
    for (const auto& section : levels) section->PrepareActiveCollectableKey(difficulty, ignored);
}

void CompositeLevel::PrepareCurrentCollectableStars(int difficulty) {
    auto& kept = currentCollectableStars;
    kept.clear();
    for (const auto& section : levels) {
        section->PrepareCurrentCollectableStars(difficulty);
        kept.insert(kept.end(), section->currentCollectableStars.begin(), section->currentCollectableStars.end());
    }
    // The fixed seed makes the same list lose the same stars each time.
    const Engine::Random::ScopedSeed seeded(starsSeed);
    // Five stars take two rounds, with 5 and then 4 to pick from; three or fewer are left alone.
    for (auto count = static_cast<int>(kept.size()); count > mostStars; --count) {
        const auto dropped = kept.begin() + Engine::Random::Range(0, count);
        // The dropped star leaves its section too, so that both lists agree. This comes before the
        // erase below, since dropped points into kept.
        for (const auto& section : levels) std::erase(section->currentCollectableStars, *dropped);
        kept.erase(dropped);
    }
}

std::map<CollectableTypes, int> CompositeLevel::GetCollectablesCount() const {
    std::map<CollectableTypes, int> counts;
    for (const auto& section : levels) {
        for (const auto& [type, count] : section->GetCollectablesCount()) counts[type] += count;
    }
    return counts;
}

PointsPaths CompositeLevel::GetCameraPaths(Space space) {
    if (!cameraPaths.empty()) return cameraPaths;
    for (const auto& section : levels) {
        for (auto& path : section->GetCameraPaths(space)) cameraPaths.push_back(std::move(path));
    }
    return cameraPaths;
}

OrientedPoint CompositeLevel::GetStartSpawnPoint(Space space) const {
    if (hasSpawnPointStart) Engine::Log::Info("{} composite hasSpawnPointStart {}", Name(), spawnPointStart.ToString());
    if (hasSpawnPointStart || levels.empty()) return InSpace(spawnPointStart, space);
    const Level& first = *levels.front();
    // The first section's start sits on this level's origin, so a point taken relative to that
    // start is already in this level's frame: start z = 2 and spawn z = 5 give z = 3.
    return InSpace(first.pointStart.InverseTransformOrientedPoint(first.GetStartSpawnPoint(Space::Self)), space);
}

OrientedPoint CompositeLevel::GetFinishPoint() const {
    if (levels.empty()) return OrientedPoint::zero;
    // The offset turns with the finish: an unrotated one at z = 100 gives (0, 0.5, 106).
    return levels.back()->GetPointFinish(Space::World).TransformOrientedPoint({restOffset, Math::identity});
}

}  // namespace Vessa
