/*
 * Gives each kind of course object its own class of named material slots, which the shared base
 * class can fill, compare and hand to a renderer without knowing the fields. Each class lists its
 * slots in NamedSlots as pairs of a name and a pointer to the field. CreateDefaultInstance walks
 * that list to put a default material in every slot, and ThemeRecipe::Fill searches it to replace
 * materials by name. A field left out of the list would therefore stay null and could not be set
 * by a theme. Fields and lists run in the same order, because Slots returns that declared order
 * for the submeshes unless a class overrides it.
 */
#pragma once

// The material sets of a theme, one class for each kind of course object.

#include <string>

#include "gameplay/environment/themes/MaterialSet.h"

// The description is text rather than a slot, so neither CreateDefaultInstance nor
// ThemeRecipe::Fill touches it, and IsSameAs, which compares materials alone, takes two terrains
// that differ only in description as the same.
struct MaterialsTerrain final : MaterialSetOf<MaterialsTerrain> {
    std::string description;
    Material top, topSides, sides, bottom;
    // The pointers lead into this very object, so a list must not outlive its set, nor be used to
    // fill a copy of it. The override of Slots below has to be kept in step by hand: submesh 0
    // wears sides, 1 topSides, 2 top and 3 bottom, while the list begins with top.
    SlotList NamedSlots() override {
        return {{"top", &top}, {"topSides", &topSides}, {"sides", &sides}, {"bottom", &bottom}};
    }
    /// A road's submeshes stand in another order than its slots.
    Materials Slots() const override { return {sides, topSides, top, bottom}; }
};

// The class passed to MaterialSetOf must be the class itself. With another one there,
// CreateDefaultInstance called on this class would build and return a set of that other class.
struct MaterialsBalancePlatform final : MaterialSetOf<MaterialsBalancePlatform> {
    Material sides, middle, nut;
    SlotList NamedSlots() override { return {{"sides", &sides}, {"middle", &middle}, {"nut", &nut}}; }
};

// Even a lone slot is filled by name: a theme's entry for this set has the key main, with a
// material's name as its value.
struct MaterialsCoin final : MaterialSetOf<MaterialsCoin> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

struct MaterialsConveyor final : MaterialSetOf<MaterialsConveyor> {
    Material belt, step, lid;
    SlotList NamedSlots() override { return {{"belt", &belt}, {"step", &step}, {"lid", &lid}}; }
};

struct MaterialsExplosiveMine final : MaterialSetOf<MaterialsExplosiveMine> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

struct MaterialsFan final : MaterialSetOf<MaterialsFan> {
    Material main, deep;
    SlotList NamedSlots() override { return {{"main", &main}, {"deep", &deep}}; }
};

// The slots match those of MaterialsMovingBox, but the types stay apart, so a set of one must not
// be passed to CopyFrom or IsSameAs of the other.
struct MaterialsFixedBox final : MaterialSetOf<MaterialsFixedBox> {
    Material top, side, rim, corner;
    SlotList NamedSlots() override { return {{"top", &top}, {"side", &side}, {"rim", &rim}, {"corner", &corner}}; }
};

// The rows of the list read from left to right, so handle comes fourth, straight after face, as it
// does among the fields.
struct MaterialsHammer final : MaterialSetOf<MaterialsHammer> {
    Material body, collar, face, handle, handleLink, hinge;
    SlotList NamedSlots() override {
        return {{"body", &body},     {"collar", &collar},         {"face", &face},
                {"handle", &handle}, {"handleLink", &handleLink}, {"hinge", &hinge}};
    }
};

// A slot name has to be unique only within its own set, since the lookup searches one set's list;
// nut here does not clash with nut in MaterialsBalancePlatform.
struct MaterialsHingePlatform final : MaterialSetOf<MaterialsHingePlatform> {
    Material top, side, mount, nut;
    SlotList NamedSlots() override { return {{"top", &top}, {"side", &side}, {"mount", &mount}, {"nut", &nut}}; }
};

struct MaterialsMovingBox final : MaterialSetOf<MaterialsMovingBox> {
    Material top, side, rim, corner;
    SlotList NamedSlots() override { return {{"top", &top}, {"side", &side}, {"rim", &rim}, {"corner", &corner}}; }
};

// Names are matched exactly, capitals included: facecorner would not find faceCorner, and the
// theme would fail to load.
struct MaterialsMovingPlatform final : MaterialSetOf<MaterialsMovingPlatform> {
    Material faceCorner, faceMargin, faceMiddle, sideCorner, sideMiddle;
    SlotList NamedSlots() override {
        return {{"faceCorner", &faceCorner},
                {"faceMargin", &faceMargin},
                {"faceMiddle", &faceMiddle},
                {"sideCorner", &sideCorner},
                {"sideMiddle", &sideMiddle}};
    }
};

// Holds the same five slots in the same order as MaterialsPushBumper. A slot added to one does not
// appear in the other.
struct MaterialsMovingPushBumper final : MaterialSetOf<MaterialsMovingPushBumper> {
    Material bumperFront, bumperLineLight, bumperLineDark, baseBody, baseNut;
    SlotList NamedSlots() override {
        return {{"bumperFront", &bumperFront},
                {"bumperLineLight", &bumperLineLight},
                {"bumperLineDark", &bumperLineDark},
                {"baseBody", &baseBody},
                {"baseNut", &baseNut}};
    }
};

struct MaterialsMovingSpike final : MaterialSetOf<MaterialsMovingSpike> {
    Material body, tip, rim;
    SlotList NamedSlots() override { return {{"body", &body}, {"tip", &tip}, {"rim", &rim}}; }
};

struct MaterialsObjectSpawner final : MaterialSetOf<MaterialsObjectSpawner> {
    Material portal, inside;
    SlotList NamedSlots() override { return {{"portal", &portal}, {"inside", &inside}}; }
};

struct MaterialsObjectSpawnerBall final : MaterialSetOf<MaterialsObjectSpawnerBall> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

struct MaterialsObjectSpawnerBox final : MaterialSetOf<MaterialsObjectSpawnerBox> {
    Material margin, center;
    SlotList NamedSlots() override { return {{"margin", &margin}, {"center", &center}}; }
};

struct MaterialsObjectSpawnerExplosiveMine final : MaterialSetOf<MaterialsObjectSpawnerExplosiveMine> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

struct MaterialsObjectSpawnerProjectile final : MaterialSetOf<MaterialsObjectSpawnerProjectile> {
    Material main, led;
    SlotList NamedSlots() override { return {{"main", &main}, {"led", &led}}; }
};

struct MaterialsPipe final : MaterialSetOf<MaterialsPipe> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

// Slots is not overridden and still returns all five materials; the hub and the blades need
// HubSlots and BladeSlots instead. Between them these two cover each field once, so a new slot
// must also join one of them to be worn by either part.
struct MaterialsPropeller final : MaterialSetOf<MaterialsPropeller> {
    Material hubFace, hubSide, bladeCenter, bladeMargins, bladeSleeve;
    SlotList NamedSlots() override {
        return {{"hubFace", &hubFace},
                {"hubSide", &hubSide},
                {"bladeCenter", &bladeCenter},
                {"bladeMargins", &bladeMargins},
                {"bladeSleeve", &bladeSleeve}};
    }
    /// The hub and each blade wear their own share of the set.
    Materials HubSlots() const { return {hubFace, hubSide}; }
    // Returns a fresh vector of shared pointers, so filling the set again later does not change a
    // list already handed out.
    Materials BladeSlots() const { return {bladeCenter, bladeMargins, bladeSleeve}; }
};

struct MaterialsPushBall final : MaterialSetOf<MaterialsPushBall> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

struct MaterialsPushBox final : MaterialSetOf<MaterialsPushBox> {
    Material margin, center;
    SlotList NamedSlots() override { return {{"margin", &margin}, {"center", &center}}; }
};

struct MaterialsPushBumper final : MaterialSetOf<MaterialsPushBumper> {
    Material bumperFront, bumperLineLight, bumperLineDark, baseBody, baseNut;
    SlotList NamedSlots() override {
        return {{"bumperFront", &bumperFront},
                {"bumperLineLight", &bumperLineLight},
                {"bumperLineDark", &bumperLineDark},
                {"baseBody", &baseBody},
                {"baseNut", &baseNut}};
    }
};

struct MaterialsPushSmallBox final : MaterialSetOf<MaterialsPushSmallBox> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

struct MaterialsRoadblock final : MaterialSetOf<MaterialsRoadblock> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

// With no override of Slots, the declared order counts: the first submesh wears lid, the second
// margin and the third side.
struct MaterialsRoller final : MaterialSetOf<MaterialsRoller> {
    Material lid, margin, side;
    SlotList NamedSlots() override { return {{"lid", &lid}, {"margin", &margin}, {"side", &side}}; }
};

struct MaterialsSawblade final : MaterialSetOf<MaterialsSawblade> {
    Material main, path;
    SlotList NamedSlots() override { return {{"main", &main}, {"path", &path}}; }
};

struct MaterialsSpawnpoint final : MaterialSetOf<MaterialsSpawnpoint> {
    Material main, led;
    SlotList NamedSlots() override { return {{"main", &main}, {"led", &led}}; }
};

struct MaterialsSpeedBump final : MaterialSetOf<MaterialsSpeedBump> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};

struct MaterialsSpike final : MaterialSetOf<MaterialsSpike> {
    Material body, tip, rim;
    SlotList NamedSlots() override { return {{"body", &body}, {"tip", &tip}, {"rim", &rim}}; }
};

// Counting from 0, piston is slot 6 and coil slot 7. A slot inserted before them would move both
// up by one, and the submeshes would have to move with them.
struct MaterialsSpringBumper final : MaterialSetOf<MaterialsSpringBumper> {
    Material baseTop, baseSide, baseInside, baseNut, bumperFront, bumperBack, piston, coil;
    SlotList NamedSlots() override {
        return {{"baseTop", &baseTop},         {"baseSide", &baseSide},
                {"baseInside", &baseInside},   {"baseNut", &baseNut},
                {"bumperFront", &bumperFront}, {"bumperBack", &bumperBack},
                {"piston", &piston},           {"coil", &coil}};
    }
};

// If a theme's entry does not mention main, it keeps what it had: the default material after
// CreateDefaultInstance, or null in a set made without it.
struct MaterialsTrampoline final : MaterialSetOf<MaterialsTrampoline> {
    Material main;
    SlotList NamedSlots() override { return {{"main", &main}}; }
};
