/*
 * Watches the materials on course objects while a level is edited, and carries a changed one into
 * the level's theme. `AttachThemeHelpers` picks a helper class for a level part from the `kinds`
 * table and calls its `Init`, which gathers the renderer slots to watch and remembers what they
 * show. Outside a running game each update compares the slots with the remembered materials. A
 * difference is written into the theme's set and announced through the shared `LevelThemeEdit`,
 * whose event has the helpers dress their parts and remember afresh.
 */
#include "gameplay/authoring/themes/ThemeHelpers.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/themes/LevelThemeEdit.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/obstacles/Roadblock.h"
#include "gameplay/obstacles/bumpers/MovingPushBumper.h"
#include "gameplay/obstacles/bumpers/PushBumper.h"
#include "gameplay/obstacles/bumpers/SpringBumper.h"
#include "gameplay/obstacles/bumpers/Trampoline.h"
#include "gameplay/obstacles/hazards/ExplosiveMine.h"
#include "gameplay/obstacles/hazards/Fan.h"
#include "gameplay/obstacles/hazards/MovingSpike.h"
#include "gameplay/obstacles/hazards/Spike.h"
#include "gameplay/obstacles/movers/MovingBox.h"
#include "gameplay/obstacles/movers/Sawblade.h"
#include "gameplay/obstacles/platforms/BalancePlatform.h"
#include "gameplay/obstacles/platforms/Conveyor.h"
#include "gameplay/obstacles/platforms/HingePlatform.h"
#include "gameplay/obstacles/platforms/MovingPlatform.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"
#include "gameplay/obstacles/spawners/ProjectileSpawner.h"
#include "gameplay/obstacles/spawners/SpawnerBall.h"
#include "gameplay/obstacles/spawners/SpawnerBox.h"
#include "gameplay/obstacles/spawners/SpawnerExplosiveMine.h"
#include "gameplay/obstacles/spawners/SpawnerProjectile.h"
#include "gameplay/obstacles/turners/Hammer.h"
#include "gameplay/obstacles/turners/Propeller.h"
#include "gameplay/obstacles/turners/Roller.h"
#include "gameplay/terrain/FixedBox.h"
#include "gameplay/terrain/HalfPipe.h"
#include "gameplay/terrain/Pipe.h"
#include "gameplay/terrain/SpeedBump.h"
#include "gameplay/terrain/TemporaryTerrain.h"
#include "gameplay/terrain/Terrain.h"

namespace Vessa {

using Engine::Ref;
using Engine::Renderer;
using Material = MaterialSet::Material;

REGISTER_COMPONENT(LTHelperLevelPart);

void LTHelperLevelPart::Describe(Engine::Fields& fields) {
    fields("levelThemeEdit", levelThemeEdit)("levelPart", levelPart);
}

// The derived `Init` calls this before it gathers anything, because finding the renderers goes
// through `levelPart`. The listener added here is taken off in `OnDestroy`.
void LTHelperLevelPart::Init(LevelPart& part, LevelThemeEdit& edit) {
    levelPart = part;
    levelThemeEdit = edit;
    edit.OnLevelThemeChanged.Add(*this, &LTHelperLevelPart::LevelThemeEditor_OnLevelThemeChanged);
}

// The part is dressed first and its materials are remembered after. In the other order the newly
// applied materials would differ from the remembered ones, and the next check would take them for
// an edit.
void LTHelperLevelPart::LevelThemeEditor_OnLevelThemeChanged() {
    if (levelPart && levelThemeEdit && levelThemeEdit->currentTheme)
        levelPart->OnLevelThemeChanged(*levelThemeEdit->currentTheme);
    UpdateStoredMaterials();
}

// The event comes back to this helper as well, so by the time this returns its own part has been
// dressed and its materials remembered again, provided that the edit has both a theme and a level.
void LTHelperLevelPart::OnThemeChanged() {
    if (levelThemeEdit) levelThemeEdit->FireOnLevelThemeChanged();
}

// Without this the event would keep a listener whose helper is gone. The edit object may have gone
// first, in which case there is nothing to leave.
void LTHelperLevelPart::OnDestroy() {
    if (levelThemeEdit)
        levelThemeEdit->OnLevelThemeChanged.Remove(*this, &LTHelperLevelPart::LevelThemeEditor_OnLevelThemeChanged);
}

namespace {

/// The shared frame of every helper: each check compares one slot of one renderer with the material remembered for a
/// role, and on a difference writes the slot's material into that role of the kind's set.
template <class Set>
class ThemeHelper : public LTHelperLevelPart {
public:
    // The order matters: `Gather` needs the part that the base stores, and both naming and
    // remembering work on the lists that `Gather` fills.
    void Init(LevelPart& part, LevelThemeEdit& edit) override {
        LTHelperLevelPart::Init(part, edit);
        Gather();
        NameWatchedSlots();
        UpdateStoredMaterials();
    }

    // Each source fills the role it names. A role without a source keeps what it held, and a
    // source that shows nothing sets its role to null.
    void UpdateStoredMaterials() override {
        for (const Slot& source : sources) remembered.*source.role = Read(source);
    }

    // Null while there is no edit or no theme, and also for a kind whose `SetOf` gives none.
    MaterialSet* ThemeSet() const override {
        return levelThemeEdit && levelThemeEdit->currentTheme ? SetOf(*levelThemeEdit->currentTheme).get() : nullptr;
    }

protected:
    using Role = Material Set::*;
    // One material slot of one renderer and the role it plays. The role is a pointer to a member
    // of the set, so the same value picks the field both in `remembered` and in the theme's own
    // set.
    struct Slot {
        Ref<Renderer> renderer;
        int slot = 0;
        Role role = nullptr;
        /// The helper's name for the renderer, which names the watched slot: "rendererBelt" of `rendererBelt_belt`.
        std::string_view rendererName = "theRenderer";
    };

    /// The kind's set of the theme; null for a kind that writes nothing.
    virtual Engine::Asset<Set> SetOf(LevelTheme& theme) const = 0;
    /// Finds the renderers: what is checked, in order, and where the remembered materials come from.
    virtual void Gather() = 0;
    /// The checks of one frame, in order. A check that wrote has already had every helper dress again.
    virtual void RunChecks() {
        // Since a write refreshes `remembered` through the event, the checks after it compare with
        // the new materials and not with those from the start of the frame.
        for (const Slot& check : checks) Check(check);
    }

    // Null when the part is gone or is of another class. The `Gather` methods then return early
    // with empty lists, and the helper has nothing to check.
    template <class Part>
    Part* Target() const {
        return dynamic_cast<Part*>(levelPart.Get());
    }
    Ref<Renderer> OwnRenderer() const { return GetComponent<Renderer>(); }
    static Ref<Renderer> RendererOf(const Ref<Engine::Transform>& transform) {
        return transform ? transform->Object().GetComponent<Renderer>() : nullptr;
    }
    static Ref<Renderer> RendererOf(const Ref<Engine::SceneObject>& object) {
        return object ? object->GetComponent<Renderer>() : nullptr;
    }

    /// A missing renderer, or a slot past its materials, shows nothing to compare and is passed over: taking it for
    /// a change would empty the theme's slot.
    static std::optional<Material> Shown(const Slot& slot) {
        if (!slot.renderer || slot.slot >= static_cast<int>(slot.renderer->SharedMaterials().size()))
            return std::nullopt;
        // A slot in range that holds no material gives an optional with null in it, which is not
        // the same as no optional: `Check` does count it as a change and writes the null into the
        // set.
        return slot.renderer->SharedMaterials()[slot.slot];
    }
    // Here the two cases fall together: nothing to show and an empty slot both read as null.
    static Material Read(const Slot& slot) { return Shown(slot).value_or(nullptr); }

    /// True when the slot differed.
    bool Check(const Slot& check) {
        // Say `remembered` holds A for the role and the slot now shows B: B goes into `remembered`
        // and into the theme's set, and the event then dresses the parts from that set. The theme
        // is used without a test, so the caller must have made sure that there is one, as `Update`
        // does.
        const std::optional<Material> shown = Shown(check);
        if (!shown || *shown == remembered.*check.role) return false;
        if (const Engine::Asset<Set> set = SetOf(*levelThemeEdit->currentTheme)) {
            // Both writes come before the event. The event dresses this very part again from the
            // set, and with the old material still in it the edit would be undone.
            remembered.*check.role = *shown;
            set.get()->*check.role = *shown;
        }
        // Fired even when no set was found and nothing was written, which dresses the part from
        // the theme as it stands.
        OnThemeChanged();
        return true;
    }

    /// Lists each checked slot under its name, the renderer's and the role's joined by an underscore, with the name of
    /// the material that it shows ("null" without a renderer), for the inspector.
    void NameWatchedSlots() {
        watchedSlots.clear();
        watchedNames.clear();
        for (const Slot& slot : checks) {
            if (slot.rendererName.empty()) continue;
            std::string_view role;
            // The role has no name of its own, so it is found by address: the entry that points at
            // the same field of `remembered` is the one.
            for (const auto& named : remembered.NamedSlots())
                if (named.material == &(remembered.*slot.role)) role = named.name;
            const std::string name = fmt::format("{}_{}", slot.rendererName, role);
            // Slots that share renderer name and role share one name in the list, while each still
            // gets its entry in `watchedSlots`.
            if (std::ranges::find(watchedNames, name) == watchedNames.end()) watchedNames.push_back(name);
            watchedSlots.push_back({name, slot});
        }
        // These names are appended without a look for duplicates, so they have to differ from the
        // ones made above.
        for (const auto& [name, slot] : watchedAlso) {
            watchedNames.push_back(name);
            watchedSlots.push_back({name, slot});
        }
        ShowWatchedSlots();
    }
    void ShowWatchedSlots() {
        // Makes this list as long as `watchedNames`; the two are read side by side, one index for
        // both.
        watchedShown.assign(watchedNames.size(), "null");
        // The first slot of a name tells what it shows.
        for (auto it = watchedSlots.rbegin(); it != watchedSlots.rend(); ++it) {
            // Walking backwards lets the first slot of a name write last and so win. The search
            // finds its name in every case, because `NameWatchedSlots` enters a name for each slot
            // it stores.
            const auto at = std::ranges::find(watchedNames, it->first) - watchedNames.begin();
            const Material shown = Read(it->second);
            // "null" means no renderer; "none" means a renderer whose slot is empty or past its
            // materials.
            watchedShown[static_cast<std::size_t>(at)] = it->second.renderer ? (shown ? shown->name : "none") : "null";
        }
    }

    // The slots compared at each update. Several may share a role, and an edit on any of them then
    // changes that role for all.
    std::vector<Slot> checks;
    // Where `remembered` is read from: usually one slot for a role, even where several are checked
    // against it.
    std::vector<Slot> sources;
    // A set of the helper's own with the materials last seen, apart from the set that the theme
    // owns.
    Set remembered;
    /// Slots watched under a name of their own, beside the checked ones.
    std::vector<std::pair<std::string, Slot>> watchedAlso;
    // Name and slot of all that the inspector lists; a name may occur more than once here.
    std::vector<std::pair<std::string, Slot>> watchedSlots;
    std::vector<std::string> watchedNames;
    std::vector<std::string> watchedShown;
    /// Some kinds wait for their first frames while editing, and only count them in a running game.
    bool countsFrames = false;
    // Counts updates, not time. While editing it stops at `framesWaited`; in a running game it
    // goes on.
    int updatesCount = 0;

private:
    // The first three updates pass without a check, taking the count from 0 to 3; the fourth is
    // the first to compare.
    static constexpr int framesWaited = 3;

    void Describe(Engine::Fields& fields) override {
        LTHelperLevelPart::Describe(fields);
        // The names exist only after `Init`, so before it a helper describes just the base fields.
        // The second bound guards against names that have no shown text yet.
        for (std::size_t i = 0; i < watchedNames.size() && i < watchedShown.size(); ++i)
            fields(watchedNames[i], watchedShown[i]);
    }

    void Update() override {
        // Comes before the early returns, so that the inspector's texts are refreshed in a running
        // game and during the waiting frames too.
        if (!watchedSlots.empty()) ShowWatchedSlots();
        if (countsFrames && (Engine::Scene::IsPlaying() || updatesCount < framesWaited)) {
            ++updatesCount;
            return;
        }
        // A running game never writes to the theme. This is also the test for a theme that `Check`
        // relies on.
        if (Engine::Scene::IsPlaying() || !levelThemeEdit || !levelThemeEdit->currentTheme) return;
        RunChecks();
    }
};

/// A kind whose set wears on one renderer, slot by slot in the order of the roles.
template <class Set, class Part, Engine::Asset<Set> LevelTheme::*field, auto... roles>
class SingleRendererHelper : public ThemeHelper<Set> {
protected:
    Engine::Asset<Set> SetOf(LevelTheme& theme) const override { return theme.*field; }
    // The slot number is the position in the list of roles: for top, side, rim, corner they are 0,
    // 1, 2 and 3. The comma fold runs from left to right, so changing the order of the template
    // arguments changes which slot is read for a role.
    void Gather() override {
        const Ref<Renderer> renderer = TheRenderer();
        int slot = 0;
        ((this->checks.push_back({renderer, slot++, roles, RendererName()})), ...);
        // Each role has one slot here, so what is checked and what is remembered are the same.
        this->sources = this->checks;
    }
    // May be null; the slots are then still listed, but `Shown` passes them over.
    virtual Ref<Renderer> TheRenderer() const = 0;
    virtual std::string_view RendererName() const { return "theRenderer"; }
};

/// On the renderer that its course object names.
template <class Set, class Part, Engine::Asset<Set> LevelTheme::*field, auto... roles>
class PartRendererHelper : public SingleRendererHelper<Set, Part, field, roles...> {
protected:
    // Asked once, from `Gather`: a renderer that the part names later is not picked up.
    Ref<Renderer> TheRenderer() const override {
        const Part* part = this->template Target<Part>();
        return part ? part->theRenderer : nullptr;
    }
};

/// On the renderer of its own object.
template <class Set, class Part, Engine::Asset<Set> LevelTheme::*field, auto... roles>
class OwnRendererHelper : public SingleRendererHelper<Set, Part, field, roles...> {
protected:
    Ref<Renderer> TheRenderer() const override { return this->OwnRenderer(); }
};

using S = LevelTheme;

// Two slots of the platform and one of the moving nut. The checks give no renderer name, so all
// three are listed under the default one.
class LTHelperBalancePlatform final : public ThemeHelper<MaterialsBalancePlatform> {
    using M = MaterialsBalancePlatform;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.balancePlatform; }
    void Gather() override {
        // The platform's own renderers, which the level holds with the scene.
        const auto* platform = Target<BalancePlatform>();
        if (!platform) return;
        rendererPlatfrom = platform->rendererPlatfrom, rendererNutMoving1 = platform->rendererNutMoving1;
        checks = {
            {rendererPlatfrom, 0, &M::sides}, {rendererPlatfrom, 1, &M::middle}, {rendererNutMoving1, 0, &M::nut}};
        sources = checks;
    }
    Ref<Renderer> rendererPlatfrom, rendererNutMoving1;
};

// The step is worn by two renderers and the lid by four, all checked against one remembered
// material each. An edit on the back right lid is therefore seen as a difference from the front
// left one, and goes into the theme as the lid of them all.
class LTHelperConveyor final : public ThemeHelper<MaterialsConveyor> {
public:
    LTHelperConveyor() { countsFrames = true; }

private:
    using M = MaterialsConveyor;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.conveyor; }
    void Gather() override {
        const auto* conveyor = Target<Conveyor>();
        if (!conveyor) return;
        const Ref<Renderer> belt = RendererOf(conveyor->visualBelt);
        const Ref<Renderer> stepFront = RendererOf(conveyor->visualStepFront);
        const Ref<Renderer> lidFrontLeft = RendererOf(conveyor->visualLidFrontLeft);
        checks = {{belt, 0, &M::belt, "rendererBelt"},
                  {stepFront, 0, &M::step, "rendererStepFront"},
                  {RendererOf(conveyor->visualStepBack), 0, &M::step, "rendererStepBack"},
                  {lidFrontLeft, 0, &M::lid, "rendererLidFrontLeft"},
                  {RendererOf(conveyor->visualLidFrontRight), 0, &M::lid, "rendererLidFrontRight"},
                  {RendererOf(conveyor->visualLidBackLeft), 0, &M::lid, "rendererLidBackLeft"},
                  {RendererOf(conveyor->visualLidBackRight), 0, &M::lid, "rendererLidBackRight"}};
        // Only the front step and the front left lid are read; the other renderers of those roles
        // are expected to wear the same.
        sources = {{belt, 0, &M::belt}, {stepFront, 0, &M::step}, {lidFrontLeft, 0, &M::lid}};
    }
};

class LTHelperExplosiveMine final : public PartRendererHelper<MaterialsExplosiveMine, ExplosiveMine, &S::explosiveMine,
                                                              &MaterialsExplosiveMine::main> {};

// The main material is on both the base and the propeller, and the base is the one remembered.
class LTHelperFan final : public ThemeHelper<MaterialsFan> {
    using M = MaterialsFan;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.fan; }
    void Gather() override {
        const auto* fan = Target<Fan>();
        if (!fan) return;
        checks = {{fan->rendererBase, 0, &M::main, "rendererBase"},
                  {fan->rendererBase, 1, &M::deep, "rendererBase"},
                  {fan->rendererPropeller, 0, &M::main, "rendererPropeller"}};
        // Refers to the checks by position: main and deep, both of the base. A check put in front
        // of them would shift what is remembered.
        sources = {checks[0], checks[1]};
    }
};

class LTHelperFixedBox final
    : public PartRendererHelper<MaterialsFixedBox, FixedBox, &S::fixedBox, &MaterialsFixedBox::top,
                                &MaterialsFixedBox::side, &MaterialsFixedBox::rim, &MaterialsFixedBox::corner> {
    std::string_view RendererName() const override { return "renderer"; }
};

/// The half-pipe wears the normal terrain's top, and has no set to write to: a change only has it dress again.
class LTHelperHalfPipe final : public ThemeHelper<MaterialsTerrain> {
    // Without a set `Check` leaves `remembered` alone as well; it catches up when the event
    // reaches `UpdateStoredMaterials`.
    Engine::Asset<MaterialsTerrain> SetOf(LevelTheme& /*theme*/) const override { return nullptr; }
    void Gather() override {
        checks = {{OwnRenderer(), 0, &MaterialsTerrain::top}};
        sources = checks;
    }
};

// Six slots of one renderer, from the body in slot 0 to the hinge in slot 5.
class LTHelperHammer final
    : public OwnRendererHelper<MaterialsHammer, Hammer, &S::hammer, &MaterialsHammer::body, &MaterialsHammer::collar,
                               &MaterialsHammer::face, &MaterialsHammer::handle, &MaterialsHammer::handleLink,
                               &MaterialsHammer::hinge> {};

class LTHelperHingePlatform final : public ThemeHelper<MaterialsHingePlatform> {
    using M = MaterialsHingePlatform;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.hingePlatform; }
    void Gather() override {
        const auto* platform = Target<HingePlatform>();
        if (!platform) return;
        // The names of renderers and roles cross here: `rendererMount` wears the nut material,
        // while the mount material is in slot 0 of the two nut renderers, with the nut material in
        // their slot 1.
        checks = {{platform->rendererPlatform, 0, &M::top, "rendererPlatform"},
                  {platform->rendererPlatform, 1, &M::side, "rendererPlatform"},
                  {platform->rendererMount, 0, &M::nut, "rendererMount"},
                  {platform->rendererNut1, 0, &M::mount, "rendererNut1"},
                  {platform->rendererNut1, 1, &M::nut, "rendererNut1"},
                  {platform->rendererNut2, 0, &M::mount, "rendererNut2"},
                  {platform->rendererNut2, 1, &M::nut, "rendererNut2"}};
        // Top and side come from the platform, the nut from `rendererMount` and the mount from
        // `rendererNut1`.
        sources = {checks[0], checks[1], checks[2], checks[3]};
    }
};

class LTHelperMovingBox final
    : public PartRendererHelper<MaterialsMovingBox, MovingBox, &S::movingBox, &MaterialsMovingBox::top,
                                &MaterialsMovingBox::side, &MaterialsMovingBox::rim, &MaterialsMovingBox::corner> {
    std::string_view RendererName() const override { return "renderer"; }
};

// Slots 0 to 2 are the face, from corner to middle, and slots 3 and 4 the side.
class LTHelperMovingPlatform final
    : public PartRendererHelper<MaterialsMovingPlatform, MovingPlatform, &S::movingPlatform,
                                &MaterialsMovingPlatform::faceCorner, &MaterialsMovingPlatform::faceMargin,
                                &MaterialsMovingPlatform::faceMiddle, &MaterialsMovingPlatform::sideCorner,
                                &MaterialsMovingPlatform::sideMiddle> {};

/// The standing and the travelling push bumper are dressed alike, each from a set of its own.
template <class Set, class Part, Engine::Asset<Set> LevelTheme::*field>
class BumperHelper : public ThemeHelper<Set> {
    Engine::Asset<Set> SetOf(LevelTheme& theme) const override { return theme.*field; }
    void Gather() override {
        const auto* bumper = this->template Target<Part>();
        if (!bumper) return;
        // The round and the square variant are both listed with the same roles. A renderer that is
        // missing is passed over, so the list serves either shape.
        this->checks = {{bumper->rendererBodyRound, 0, &Set::bumperFront, "rendererBodyRound"},
                        {bumper->rendererBodyRound, 1, &Set::bumperLineLight, "rendererBodyRound"},
                        {bumper->rendererBodyRound, 2, &Set::bumperLineDark, "rendererBodyRound"},
                        {bumper->rendererBodySquare, 0, &Set::bumperFront, "rendererBodySquare"},
                        {bumper->rendererBodySquare, 1, &Set::bumperLineLight, "rendererBodySquare"},
                        {bumper->rendererBodySquare, 2, &Set::bumperLineDark, "rendererBodySquare"},
                        {bumper->rendererBaseTopRound, 0, &Set::baseBody, "rendererBaseTopRound"},
                        {bumper->rendererBaseTopRound, 1, &Set::baseNut, "rendererBaseTopRound"},
                        {bumper->rendererBaseTopSquare, 0, &Set::baseBody, "rendererBaseTopSquare"},
                        {bumper->rendererBaseTopSquare, 1, &Set::baseNut, "rendererBaseTopSquare"},
                        {bumper->rendererBaseBottomRound, 0, &Set::baseBody, "rendererBaseBottomRound"},
                        {bumper->rendererBaseBottomSquare, 0, &Set::baseBody, "rendererBaseBottomSquare"}};
        const auto& c = this->checks;
        // By position: the three bumper roles from the round body, then body and nut of the base
        // from the round top. These numbers must follow any change in the order of the list above.
        this->sources = {c[0], c[1], c[2], c[6], c[7]};
    }
};

class LTHelperMovingPushBumper final
    : public BumperHelper<MaterialsMovingPushBumper, MovingPushBumper, &S::movingPushBumper> {};
class LTHelperPushBumper final : public BumperHelper<MaterialsPushBumper, PushBumper, &S::pushBumper> {};

// Body, tip and rim are three renderers with one material each, so it is the renderer and not the
// slot that sets the role. Standing and moving spikes differ only in the set and the part class.
template <class Set, class Part, Engine::Asset<Set> LevelTheme::*field>
class SpikeHelper : public ThemeHelper<Set> {
    Engine::Asset<Set> SetOf(LevelTheme& theme) const override { return theme.*field; }
    void Gather() override {
        const auto* spike = this->template Target<Part>();
        if (!spike) return;
        // The tip is read as the spike's own: `rendererSpike_tip`.
        this->checks = {{spike->rendererBody, 0, &Set::body, "rendererSpike"},
                        {spike->rendererTip, 0, &Set::tip, "rendererSpike"},
                        {spike->rendererRim, 0, &Set::rim, "rendererRim"}};
        this->sources = this->checks;
    }
};

class LTHelperMovingSpike final : public SpikeHelper<MaterialsMovingSpike, MovingSpike, &S::movingSpike> {};
class LTHelperSpike final : public SpikeHelper<MaterialsSpike, Spike, &S::spike> {};

// Portal and inside are separate renderers, each with its material in slot 0.
class LTHelperObjectSpawner final : public ThemeHelper<MaterialsObjectSpawner> {
public:
    LTHelperObjectSpawner() { countsFrames = true; }

private:
    using M = MaterialsObjectSpawner;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.objectSpawner; }
    void Gather() override {
        const auto* spawner = Target<ObjectSpawner>();
        if (!spawner) return;
        checks = {{spawner->rendererPortal, 0, &M::portal, "rendererPortal"},
                  {spawner->rendererInside, 0, &M::inside, "rendererInside"}};
        sources = checks;
    }
};

/// What a spawner lets out wears its set on the renderer that it slides out with.
template <class Set, class Part, Engine::Asset<Set> LevelTheme::*field, bool waits, auto... roles>
class SpawnedHelper : public SingleRendererHelper<Set, Part, field, roles...> {
public:
    // Each kind chooses through `waits` whether its first updates pass without a check: the ball
    // and the box do wait, the mine and the projectile do not.
    SpawnedHelper() { this->countsFrames = waits; }

protected:
    // These parts call their renderer `renderer`, not `theRenderer`, which is why
    // `PartRendererHelper` does not fit them.
    Ref<Renderer> TheRenderer() const override {
        const Part* part = this->template Target<Part>();
        return part ? part->renderer : nullptr;
    }
};

class LTHelperObjectSpawnerBall final
    : public SpawnedHelper<MaterialsObjectSpawnerBall, SpawnerBall, &S::objectSpawnerBall, true,
                           &MaterialsObjectSpawnerBall::main> {};
class LTHelperObjectSpawnerBox final
    : public SpawnedHelper<MaterialsObjectSpawnerBox, SpawnerBox, &S::objectSpawnerBox, true,
                           &MaterialsObjectSpawnerBox::margin, &MaterialsObjectSpawnerBox::center> {};
class LTHelperObjectSpawnerExplosiveMine final
    : public SpawnedHelper<MaterialsObjectSpawnerExplosiveMine, SpawnerExplosiveMine, &S::objectSpawnerExplosiveMine,
                           false, &MaterialsObjectSpawnerExplosiveMine::main> {};
// Its field in the theme is named after the projectile spawner, unlike those of the other three
// spawned kinds.
class LTHelperObjectSpawnerProjectile final
    : public SpawnedHelper<MaterialsObjectSpawnerProjectile, SpawnerProjectile, &S::projectileSpawnerProjectile, false,
                           &MaterialsObjectSpawnerProjectile::main, &MaterialsObjectSpawnerProjectile::led> {};

class LTHelperPipe final : public OwnRendererHelper<MaterialsPipe, Pipe, &S::pipe, &MaterialsPipe::main> {};

// Uses the same type of set as the object spawner but another field of the theme, so the two
// spawners are coloured apart. The start and the end portal share one material, remembered from
// the start.
class LTHelperProjectileSpawner final : public ThemeHelper<MaterialsObjectSpawner> {
    using M = MaterialsObjectSpawner;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.projectileSpawner; }
    void Gather() override {
        const auto* spawner = Target<ProjectileSpawner>();
        if (!spawner) return;
        checks = {{spawner->rendererStartPortal, 0, &M::portal, "rendererStartPortal"},
                  {spawner->rendererStartInside, 0, &M::inside, "rendererStartInside"},
                  {spawner->rendererEndPortal, 0, &M::portal, "rendererEndPortal"},
                  {spawner->rendererEndInside, 0, &M::inside, "rendererEndInside"}};
        sources = {checks[0], checks[1]};
    }
};

class LTHelperPropeller final : public ThemeHelper<MaterialsPropeller> {
    using M = MaterialsPropeller;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.propeller; }
    void Gather() override {
        const auto* propeller = Target<Propeller>();
        if (!propeller) return;
        const Ref<Renderer> hub = RendererOf(propeller->hub);
        const Ref<Renderer> blade0 = RendererOf(propeller->blade0);
        // Only the hub is in the fixed list. The blades are checked in `RunChecks`, because their
        // number can change after this point.
        checks = {{hub, 0, &M::hubFace, "rendererHub"}, {hub, 1, &M::hubSide, "rendererHub"}};
        // The first blade stands for all of them: its three slots are what every blade is compared
        // with.
        sources = {checks[0],
                   checks[1],
                   {blade0, 0, &M::bladeCenter},
                   {blade0, 1, &M::bladeMargins},
                   {blade0, 2, &M::bladeSleeve}};
    }
    /// The blades are those the propeller holds now; on each, only its first changed role counts.
    void RunChecks() override {
        ThemeHelper::RunChecks();
        const auto* propeller = Target<Propeller>();
        if (!propeller) return;
        // Runs over a copy, because a check that finds a change has every part dressed again
        // before it returns, and the loop must not depend on the propeller's own list staying as
        // it was.
        for (const Ref<Renderer>& blade : std::vector(propeller->renderersBlades)) {
            for (const auto& [slot, role] :
                 {std::pair{0, &M::bladeCenter}, {1, &M::bladeMargins}, {2, &M::bladeSleeve}}) {
                // Having written one role, the event has already dressed the parts, so the rest of
                // this blade's slots no longer show what was there when the loop reached it. The
                // next blade is still checked.
                if (Check({blade, slot, role})) break;
            }
        }
    }
};

class LTHelperPushBall final
    : public OwnRendererHelper<MaterialsPushBall, PushBall, &S::pushBall, &MaterialsPushBall::main> {};
class LTHelperPushBox final : public OwnRendererHelper<MaterialsPushBox, PushBox, &S::pushBox,
                                                       &MaterialsPushBox::margin, &MaterialsPushBox::center> {};
class LTHelperPushSmallBox final
    : public OwnRendererHelper<MaterialsPushSmallBox, PushSmallBox, &S::pushSmallBox, &MaterialsPushSmallBox::main> {};
class LTHelperRoadblock final
    : public PartRendererHelper<MaterialsRoadblock, Roadblock, &S::roadblock, &MaterialsRoadblock::main> {};
// Lid, margin and side are slots 0, 1 and 2 of the roller's own renderer.
class LTHelperRoller final : public OwnRendererHelper<MaterialsRoller, Roller, &S::roller, &MaterialsRoller::lid,
                                                      &MaterialsRoller::margin, &MaterialsRoller::side> {};

class LTHelperSawblade final : public ThemeHelper<MaterialsSawblade> {
    using M = MaterialsSawblade;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.sawblade; }
    void Gather() override {
        const auto* sawblade = Target<Sawblade>();
        if (!sawblade) return;
        checks = {{sawblade->theRenderer, 0, &M::main}};
        sources = checks;
        // The path material is remembered from the first path. Without any path the role keeps its
        // initial value, and the loop below has nothing to compare with it.
        if (!sawblade->pathRenderers.empty()) sources.push_back({sawblade->pathRenderers.front(), 0, &M::path});
    }
    /// The frame's work ends with the first path that changed.
    void RunChecks() override {
        ThemeHelper::RunChecks();
        const auto* sawblade = Target<Sawblade>();
        if (!sawblade) return;
        // A copy again, since a check can have the sawblade dressed while the loop is running.
        for (const Ref<Renderer>& path : std::vector(sawblade->pathRenderers)) {
            // Further changed paths wait for the next update, when they are compared with the
            // material remembered by then.
            if (Check({path, 0, &M::path})) return;
        }
    }
};

class LTHelperSpawnpoint final : public ThemeHelper<MaterialsSpawnpoint> {
public:
    LTHelperSpawnpoint() { countsFrames = true; }

private:
    using M = MaterialsSpawnpoint;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.spawnpoint; }
    void Gather() override {
        const auto* spawnpoint = Target<Spawnpoint>();
        if (!spawnpoint) return;
        // Both roles are on the spawnpoint's body, main in slot 0 and led in slot 1.
        checks = {{spawnpoint->Body(), 0, &M::main}, {spawnpoint->Body(), 1, &M::led}};
        sources = checks;
    }
};

class LTHelperSpeedBump final
    : public PartRendererHelper<MaterialsSpeedBump, SpeedBump, &S::speedBump, &MaterialsSpeedBump::main> {};

class LTHelperSpringBumper final : public ThemeHelper<MaterialsSpringBumper> {
    using M = MaterialsSpringBumper;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.springBumper; }
    void Gather() override {
        const auto* bumper = Target<SpringBumper>();
        if (!bumper) return;
        checks = {{bumper->rendererBumperBase, 0, &M::baseTop, "rendererBumperBase"},
                  {bumper->rendererBumperBase, 1, &M::baseSide, "rendererBumperBase"},
                  {bumper->rendererBumperBase, 2, &M::baseInside, "rendererBumperBase"},
                  {bumper->rendererBumperBase, 3, &M::baseNut, "rendererBumperBase"},
                  {bumper->rendererBumper, 0, &M::bumperFront, "rendererBumper"},
                  {bumper->rendererBumper, 1, &M::bumperBack, "rendererBumper"},
                  {bumper->rendererPiston, 0, &M::piston, "rendererPiston"}};
        // Copied before the coil is added, so the coil is remembered but is not among the fixed
        // checks; `RunChecks` looks at the coils instead.
        sources = checks;
        if (!bumper->renderersCoils.empty()) {
            sources.push_back({bumper->renderersCoils.front(), 0, &M::coil});
            // Names are made from the checks, so the coil would be missing from the inspector
            // without this entry. It shows the first coil only.
            watchedAlso = {{"renderersCoils_coils", sources.back()}};
        }
    }
    /// Every coil, as many as the bumper holds now.
    void RunChecks() override {
        ThemeHelper::RunChecks();
        const auto* bumper = Target<SpringBumper>();
        if (!bumper) return;
        // Does not stop at a coil that differed, unlike the sawblade's paths. A later coil is
        // compared with whatever the event has left in `remembered`.
        for (const Ref<Renderer>& coil : std::vector(bumper->renderersCoils)) Check({coil, 0, &M::coil});
    }
};

// Slot and role in the order of checking, which is not the order of the slots: the top is checked
// first but is in slot 2, the sides are third and in slot 0.
constexpr std::array terrainRoles{std::pair{2, &MaterialsTerrain::top}, std::pair{1, &MaterialsTerrain::topSides},
                                  std::pair{0, &MaterialsTerrain::sides}, std::pair{3, &MaterialsTerrain::bottom}};

/// A road piece writes into the set of its look, chosen again at each change: a slippery one always into the
/// slippery road's.
class LTHelperTerrain final : public ThemeHelper<MaterialsTerrain> {
public:
    LTHelperTerrain() { countsFrames = true; }

    // The slippery tag is asked first and outranks the appearance. Null without a theme or without
    // a terrain part, and `Check` then writes nothing.
    Engine::Asset<MaterialsTerrain> GetMaterialsTerrain() const {
        if (!levelThemeEdit || !levelThemeEdit->currentTheme) return nullptr;
        const LevelTheme& theme = *levelThemeEdit->currentTheme;
        if (Object().CompareTag(Tags::SLIPPERY)) return theme.terrainSlippery;
        const auto* terrain = Target<Terrain>();
        return terrain ? Terrain::GetMaterialsTerrain(&theme, terrain->appearance) : nullptr;
    }

private:
    // Worked out at each call and not stored, so a piece whose tag or appearance changed while
    // editing writes into the set of its new look.
    Engine::Asset<MaterialsTerrain> SetOf(LevelTheme& /*theme*/) const override { return GetMaterialsTerrain(); }
    void Gather() override {
        // Appends where other kinds assign, so `Init` must run once for a helper: a second run
        // would list each slot twice.
        for (const auto& [slot, role] : terrainRoles) checks.push_back({OwnRenderer(), slot, role});
        sources = checks;
    }
};

// The same slots as a lasting road, but always one set, with no choice by tag or appearance.
class LTHelperTerrainTemporary final : public ThemeHelper<MaterialsTerrain> {
    Engine::Asset<MaterialsTerrain> SetOf(LevelTheme& theme) const override { return theme.terrainTemporary; }
    void Gather() override {
        for (const auto& [slot, role] : terrainRoles) checks.push_back({OwnRenderer(), slot, role});
        sources = checks;
    }
};

// Both renderers wear the one material; the first is remembered, and a change on either is
// written.
class LTHelperTrampoline final : public ThemeHelper<MaterialsTrampoline> {
    using M = MaterialsTrampoline;
    Engine::Asset<M> SetOf(LevelTheme& theme) const override { return theme.trampoline; }
    void Gather() override {
        const auto* trampoline = Target<Trampoline>();
        if (!trampoline) return;
        checks = {{trampoline->renderer1, 0, &M::main, "renderer1"}, {trampoline->renderer2, 0, &M::main, "renderer2"}};
        sources = {checks[0]};
    }
};

// One row of the table: a test for the part's class, and the function that adds the fitting helper
// to the part's object.
struct Kind {
    bool (*matches)(const LevelPart&);
    LTHelperLevelPart& (*attach)(Engine::SceneObject&);
};

// The lambdas capture nothing and so turn into plain function pointers. The cast also accepts
// classes derived from `Part`, which is why the order of the table matters.
template <class Part, class Helper>
constexpr Kind KindOf() {
    return {[](const LevelPart& part) { return dynamic_cast<const Part*>(&part) != nullptr; },
            [](Engine::SceneObject& object) -> LTHelperLevelPart& { return object.AddComponent<Helper>(); }};
}

// The first that matches: a kind before the kinds it derives from.
const auto kinds = std::to_array<Kind>({
    KindOf<BalancePlatform, LTHelperBalancePlatform>(),
    KindOf<Conveyor, LTHelperConveyor>(),
    KindOf<ExplosiveMine, LTHelperExplosiveMine>(),
    KindOf<Fan, LTHelperFan>(),
    KindOf<FixedBox, LTHelperFixedBox>(),
    KindOf<HalfPipe, LTHelperHalfPipe>(),
    KindOf<Hammer, LTHelperHammer>(),
    KindOf<HingePlatform, LTHelperHingePlatform>(),
    KindOf<MovingBox, LTHelperMovingBox>(),
    KindOf<MovingPlatform, LTHelperMovingPlatform>(),
    KindOf<MovingPushBumper, LTHelperMovingPushBumper>(),
    KindOf<MovingSpike, LTHelperMovingSpike>(),
    KindOf<ObjectSpawner, LTHelperObjectSpawner>(),
    KindOf<SpawnerBall, LTHelperObjectSpawnerBall>(),
    KindOf<SpawnerBox, LTHelperObjectSpawnerBox>(),
    KindOf<SpawnerExplosiveMine, LTHelperObjectSpawnerExplosiveMine>(),
    KindOf<Pipe, LTHelperPipe>(),
    KindOf<ProjectileSpawner, LTHelperProjectileSpawner>(),
    KindOf<SpawnerProjectile, LTHelperObjectSpawnerProjectile>(),
    KindOf<Propeller, LTHelperPropeller>(),
    KindOf<PushBall, LTHelperPushBall>(),
    KindOf<PushBox, LTHelperPushBox>(),
    KindOf<PushBumper, LTHelperPushBumper>(),
    KindOf<PushSmallBox, LTHelperPushSmallBox>(),
    KindOf<Roadblock, LTHelperRoadblock>(),
    KindOf<Roller, LTHelperRoller>(),
    KindOf<Sawblade, LTHelperSawblade>(),
    KindOf<Spawnpoint, LTHelperSpawnpoint>(),
    KindOf<SpeedBump, LTHelperSpeedBump>(),
    KindOf<Spike, LTHelperSpike>(),
    KindOf<SpringBumper, LTHelperSpringBumper>(),
    KindOf<TemporaryTerrain, LTHelperTerrainTemporary>(),
    KindOf<Terrain, LTHelperTerrain>(),
    KindOf<Trampoline, LTHelperTrampoline>(),
});

}  // namespace

// The helper classes are in the unnamed namespace above and are registered after it closes. There
// is one line for each class in `kinds`, so a new kind has to be entered in both places.
REGISTER_COMPONENT(LTHelperBalancePlatform);
REGISTER_COMPONENT(LTHelperConveyor);
REGISTER_COMPONENT(LTHelperExplosiveMine);
REGISTER_COMPONENT(LTHelperFan);
REGISTER_COMPONENT(LTHelperFixedBox);
REGISTER_COMPONENT(LTHelperHalfPipe);
REGISTER_COMPONENT(LTHelperHammer);
REGISTER_COMPONENT(LTHelperHingePlatform);
REGISTER_COMPONENT(LTHelperMovingBox);
REGISTER_COMPONENT(LTHelperMovingPlatform);
REGISTER_COMPONENT(LTHelperMovingPushBumper);
REGISTER_COMPONENT(LTHelperMovingSpike);
REGISTER_COMPONENT(LTHelperObjectSpawner);
REGISTER_COMPONENT(LTHelperObjectSpawnerBall);
REGISTER_COMPONENT(LTHelperObjectSpawnerBox);
REGISTER_COMPONENT(LTHelperObjectSpawnerExplosiveMine);
REGISTER_COMPONENT(LTHelperPipe);
REGISTER_COMPONENT(LTHelperProjectileSpawner);
REGISTER_COMPONENT(LTHelperObjectSpawnerProjectile);
REGISTER_COMPONENT(LTHelperPropeller);
REGISTER_COMPONENT(LTHelperPushBall);
REGISTER_COMPONENT(LTHelperPushBox);
REGISTER_COMPONENT(LTHelperPushBumper);
REGISTER_COMPONENT(LTHelperPushSmallBox);
REGISTER_COMPONENT(LTHelperRoadblock);
REGISTER_COMPONENT(LTHelperRoller);
REGISTER_COMPONENT(LTHelperSawblade);
REGISTER_COMPONENT(LTHelperSpawnpoint);
REGISTER_COMPONENT(LTHelperSpeedBump);
REGISTER_COMPONENT(LTHelperSpike);
REGISTER_COMPONENT(LTHelperSpringBumper);
REGISTER_COMPONENT(LTHelperTerrain);
REGISTER_COMPONENT(LTHelperTerrainTemporary);
REGISTER_COMPONENT(LTHelperTrampoline);

// Gives each part under the level a helper if its kind has one, and returns how many were added.
// Parts that already have a helper are skipped, so a second call adds none to them and their
// listeners are not doubled.
int AttachThemeHelpers(Engine::SceneObject& level, LevelThemeEdit& edit) {
    int attached = 0;
    // An object can hold both a `Terrain` and a `TemporaryTerrain`, but gets only one helper. If
    // the plain terrain came first and were not passed over, it would take that place and the
    // temporary one would go without.
    for (const Ref<LevelPart>& part : level.GetComponentsInChildren<LevelPart>(true)) {
        // A temporary road dresses itself, and is helped as one.
        if (dynamic_cast<const Terrain*>(part.Get()) && part->GetComponent<TemporaryTerrain>()) continue;
        const auto kind = std::ranges::find_if(kinds, [&](const Kind& k) { return k.matches(*part); });
        // The helper is looked for by its base class, so one of any kind counts.
        if (kind == kinds.end() || part->GetComponent<LTHelperLevelPart>()) continue;
        // `attach` returns the base type, but `Init` is virtual, so the call reaches the kind's
        // own version and gathers its renderers at once.
        kind->attach(part->Object()).Init(*part, edit);
        ++attached;
    }
    return attached;
}

}  // namespace Vessa
