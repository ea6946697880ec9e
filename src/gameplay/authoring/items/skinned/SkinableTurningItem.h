#pragma once

// What the items of the skinned obstacles that swing about their up axis share: the obstacle sits on a holder under
// the level object, which shows the obstacle's skin at its start angle while it is edited; the bake hands the holder
// over as a kinematic body that turns, with no skin until the level gives it one.

#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/turners/TurningItem.h"
#include "gameplay/level/Level.h"

namespace Vessa {

template <class Part>
class SkinableTurningItem : public TurningItem {
public:
    /// The holder of the part, made if it is missing.
    Engine::SceneObject& Holder() { return ChildOfLevelObject(holderName); }
    Part& Skinable() { return Holder().template GetOrAddComponent<Part>(); }

    typename Part::SkinType skin{};
    bool skinLocked = false;

protected:
    SkinableTurningItem(std::string_view label, std::string_view holderName)
        : TurningItem({.label = label, .layer = Layers::Obstacle}), holderName(holderName) {}

    /// A kind lists its own fields between these and the turning ones.
    void DescribeSkin(Engine::Fields& fields) { fields("skin", skin)("skinLocked", skinLocked); }
    /// The item's dimensions into the part.
    virtual void CopySizes(Part& part) const = 0;
    virtual float StartAngle() const { return PreviewAngle(); }
    /// The level's list of the kind.
    virtual std::vector<Engine::Ref<Part>>& ListOf(Level& level) const = 0;

    void RefreshShape() override {
        Engine::SceneObject& holder = Holder();
        PlaceTurning(holder);
        holder.GetTransform().SetLocalEulerAngles({0.0f, StartAngle(), 0.0f});
        Part& part = Skinable();
        part.skin = skin;
        CopySizes(part);
        // A course built for play gets its skins from the level; only the authoring tools show one here.
        if (LevelController::ShowsPreviews()) part.UpdateSkin();
    }

    void Bake() override {
        Engine::SceneObject& holder = Holder();
        Part& part = Skinable();
        part.skin = skin;
        part.skinLocked = skinLocked;
        CopySizes(part);
        if (part.Handler().loadedSkin) part.DestroySkin(!Engine::Scene::IsPlaying());
        BakeTurning(holder, part, {});
        ListOf(GetLevel()).emplace_back(part);
    }

private:
    std::string_view holderName;
};

}  // namespace Vessa
