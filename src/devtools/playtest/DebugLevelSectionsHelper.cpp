/*
 * Builds up to two composite versions of a level, one from its fixed list of sections and one from
 * a seeded list, to play beside the level as loaded. TryCreateSectionsLevels makes them through
 * CreateVersion, and each is finished by SetUpVersion when its OnLoaded fires. Set shared and
 * originalLevel before that, since the sound controller, the camera and the end platforms come
 * from them. NextLevel only picks a level; the switch itself is up to whoever handles
 * OnLevelToggle.
 */
#include "devtools/playtest/DebugLevelSectionsHelper.h"

#include "devtools/playtest/PlaytestExtras.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/resources/LevelNames.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelSectionsProgression.h"
#include "gameplay/sound/SoundController.h"

namespace Vessa {
namespace {

struct Single {
    Engine::Ref<DebugLevelSectionsHelper> instance;
};

// The versions stand 150 apart along x, so that they don't share a place.
const Vector3 sectionsPlace{150.0f, 0.0f, 6.0f};
const Vector3 randomPlace{300.0f, 0.0f, 6.0f};
constexpr float platformSetBack = 3.0f;  // m beyond each end

/// What the cards and the slot machine face: the game camera.
Engine::Ref<Engine::Transform> GameCameraTransform(const SharedData* shared) {
    // Any link of this chain may still be missing, and the result is then an empty reference.
    const auto camera = shared && shared->gameplay ? shared->gameplay->GetCameraOperator() : nullptr;
    return camera && camera->theCamera ? &camera->theCamera->GetTransform() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(DebugLevelSectionsHelper);

DebugLevelSectionsHelper& DebugLevelSectionsHelper::Instance() {
    Engine::Ref<DebugLevelSectionsHelper>& instance = Engine::PerRun<Single>().instance;
    // Tries the remembered helper, then one in the scene, and creates one only as the last resort.
    // What it finds is stored here, without waiting for that helper's Awake.
    if (!instance) instance = Engine::Scene::FindComponent<DebugLevelSectionsHelper>(true);
    if (!instance)
        instance = Engine::SceneObject::Create("DebugLevelSectionsHelper").AddComponent<DebugLevelSectionsHelper>();
    return *instance;
}

void DebugLevelSectionsHelper::Awake() {
    Engine::Ref<DebugLevelSectionsHelper>& instance = Engine::PerRun<Single>().instance;
    // The first helper stays; a second one removes its whole object, not just the component.
    if (instance && instance.Get() != this) return Engine::Destroy(Object());
    instance = *this;
}

void DebugLevelSectionsHelper::OnDestroy() {
    Engine::Ref<DebugLevelSectionsHelper>& instance = Engine::PerRun<Single>().instance;
    // A surplus helper passes through here too, and it must not clear the reference to the one
    // that stays.
    if (instance.Get() == this) instance = nullptr;
}

void DebugLevelSectionsHelper::TryCreateSectionsLevels() {
    LevelMetadata metadata;
    // A scene whose name doesn't parse as a level's gets no versions, and levelID keeps its value.
    if (ResourceHandler::TryParseLevelSceneName(Engine::Scene::ActiveName(), metadata))
        TryCreateSectionsLevels(metadata.levelID);
}

void DebugLevelSectionsHelper::TryCreateSectionsLevels(int id) {
    // The flag asks for the fixed list; the call without it below gives the seeded one. An empty
    // list makes no version and leaves the old reference as it was. Earlier versions are not
    // destroyed here, so call TryDestroyLevels before building again.
    const auto fixed = LevelSectionsProgression::GetLevelSections(id, true);
    if (!fixed.empty()) sectionsLevel = CreateVersion(fmt::format("Composite Level (OLD){}", id), fixed, sectionsPlace);
    const auto seeded = LevelSectionsProgression::GetLevelSections(id);
    if (!seeded.empty()) randomLevel = CreateVersion(fmt::format("Composite Level (RND){}", id), seeded, randomPlace);
    levelID = id;
}

// Returns the composite as soon as Init has been called. Its platforms and extras come with
// OnLoaded, so a caller can't count on them yet.
Engine::Ref<CompositeLevel> DebugLevelSectionsHelper::CreateVersion(const std::string& name,
                                                                    const std::vector<LevelMetadata>& sections,
                                                                    const Vector3& position) {
    CompositeLevel& composite = CompositeLevel::Create(name);
    composite.initSectionsSpawnpoints = true;
    // Both handlers are added before the sections and Init, so nothing raised during those steps
    // is missed. The captured reference is sound because the handler sits in the composite's own
    // event.
    composite.OnLoaded.Add(*this, [this, &composite] { SetUpVersion(composite); });
    composite.OnSoundEmitterCreated.Add(*this, [this](Engine::Ref<SoundEmitter> emitter) {
        if (shared && shared->soundController) shared->soundController->OnSoundEmitterCreated(emitter);
    });
    // A section that can't be loaded is skipped, which makes the version shorter; the others keep
    // their order.
    for (const auto& section : sections)
        if (const auto level = ResourceHandler::LoadLevel(section)) composite.AddLevel(level.Get());
    composite.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    composite.PrepareActiveCollectableKey(0, 0);
    composite.PrepareCurrentCollectableStars(0);
    composite.Init(position, Math::identity, true);
    return composite;
}

void DebugLevelSectionsHelper::SetUpVersion(CompositeLevel& composite) {
    // The ends of the level as loaded stand at each end of the version, while that level still has them.
    const auto copyEnd = [&](const Engine::Ref<Engine::SceneObject>& end, const OrientedPoint& point, float along) {
        if (!end || point.IsNone()) return;
        // The offset runs along the end point's own z axis, then the composite's placement is
        // applied. With an unrotated start point at the local origin and the version at (150, 0,
        // 6), -3 gives (0, 0, -3) locally and (150, 0, 3) in the world.
        const OrientedPoint local = point.TransformOrientedPoint(OrientedPoint({0.0f, 0.0f, along}, Math::identity));
        const OrientedPoint world = composite.TransformOrientedPoint(local);
        Engine::SceneObject& copy = Engine::Instantiate(*end, &composite.GetTransform());
        copy.GetTransform().SetPositionAndRotation(world.position, world.rotation);
    };
    if (originalLevel) {
        // The signs push both platforms outwards: back from the start and on past the finish.
        copyEnd(originalLevel->platformStart, composite.GetPointStart(Space::Self), -platformSetBack);
        copyEnd(originalLevel->platformFinish, composite.GetPointFinish(Space::Self), platformSetBack);
    }
    composite.TryRestoreDummyPlatforms(false);
    // All but the worlds card pack, which only the level as loaded offers.
    PlaytestExtras::Show(composite, GameCameraTransform(shared.Get()), false);
    composite.SetEnablePhysics(true);
    composite.ResetLevel();
}

void DebugLevelSectionsHelper::TryDestroyLevels() {
    // The casts give the list one element type, as the composites and the original differ. The
    // original is destroyed as well, and the references are cleared so that NextLevel and the
    // label find none of the three.
    for (Level* level :
         {static_cast<Level*>(sectionsLevel.Get()), originalLevel.Get(), static_cast<Level*>(randomLevel.Get())})
        if (level) level->Destroy();
    sectionsLevel = nullptr;
    originalLevel = nullptr;
    randomLevel = nullptr;
    levelID = 0;
}

// Leaves the original level alone. Coin pot, ticket and slot machines are switched on again after
// the reset.
void DebugLevelSectionsHelper::ResetLevel() {
    for (CompositeLevel* level : {sectionsLevel.Get(), randomLevel.Get()}) {
        if (!level) continue;
        level->SetEnablePhysics(true);
        level->ResetLevel();
        level->SetActiveCoinPot(true);
        level->SetActiveRVTicket(true);
        level->SetActiveSlotMachines(true);
    }
}

// Starts both versions, whichever of them is being played.
void DebugLevelSectionsHelper::StartLevel() {
    for (CompositeLevel* level : {sectionsLevel.Get(), randomLevel.Get()})
        if (level) level->StartLevel();
}

// Goes round from original to sections to random and back, passing over a level that is absent.
// Without a random version, sections leads to original and original to sections. If there is no
// other level, or the current one is none of the three, the current one is returned.
Engine::Ref<Level> DebugLevelSectionsHelper::NextLevel(const Engine::Ref<Level>& current) const {
    const Level* now = current.Get();
    const auto pick = [](std::initializer_list<Level*> order) -> Engine::Ref<Level> {
        for (Level* level : order)
            if (level) return Engine::Ref<Level>(level);
        return nullptr;
    };
    Level* const sections = sectionsLevel.Get();
    Level* const random = randomLevel.Get();
    Level* const original = originalLevel.Get();
    Engine::Ref<Level> next;
    // The test for null matters: an empty current would otherwise equal a level that is absent and
    // count as that one.
    if (now && now == original)
        next = pick({sections, random});
    else if (now && now == sections)
        next = pick({random, original});
    else if (now && now == random)
        next = pick({original, sections});
    return next ? next : current;
}

std::string DebugLevelSectionsHelper::LabelText() const {
    const Level* current = shared ? shared->currentLevel.Get() : nullptr;
    // Whatever is neither version is labelled as the original, even when there is no current
    // level.
    const char* which = current && current == sectionsLevel.Get() ? "\nSECTIONS LEVEL"
                        : current && current == randomLevel.Get() ? "\nRANDOM LEVEL"
                                                                  : "\nORIGINAL LEVEL";
    return fmt::format("LEVEL {}{}", levelID, which);
}

void DebugLevelSectionsHelper::OnGui() {
    namespace Gui = Engine::Gui;
    const Vector2 screen = Engine::Screen::Size();
    const float font = std::floor(screen.y * 0.025f);
    // Raised by 6 % of the screen from where the label and button would sit: there the playtest screen's bottom row of
    // buttons lies, from 93.5 % down. A pale plate keeps the black label readable over the dark start platform.
    Gui::Box({screen.x * 0.25f, screen.y * 0.785f, screen.x * 0.5f, screen.y * 0.07f}, {},
             {.background = Color{1.0f, 1.0f, 1.0f, 0.75f}});
    Gui::Label({screen.x * 0.1f, screen.y * 0.78f, screen.x * 0.8f, screen.y * 0.08f}, LabelText(),
               {.fontSize = font, .color = Color::black, .align = Vector2(0.5f, 0.5f)});
    // The button is tested before the handler, so it is drawn even when OnLevelToggle is empty; a
    // press then does nothing. It ends at 91 % of the height, clear of the row below.
    if (Gui::Button({screen.x * 0.2f, screen.y * 0.86f, screen.x * 0.6f, screen.y * 0.05f}, "SWITCH LEVEL",
                    {.fontSize = font, .color = Color{0.0f, 1.0f, 1.0f, 1.0f}}) &&
        OnLevelToggle)
        OnLevelToggle();
}

}  // namespace Vessa
