#pragma once

// What the items of the skinned obstacles that stand still share: the level object itself carries the part, which
// shows its skin while it is edited; the bake hands the level object over with no skin until the level gives it one.

#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/PointItem.h"
#include "gameplay/level/Level.h"

namespace Vessa {

template <class Part>
class SkinableStaticItem : public PointItem {
public:
    Part& Skinable() { return LevelObject().template GetOrAddComponent<Part>(); }

    typename Part::SkinType skin{};
    bool skinLocked = false;
    decltype(Part::size) size{Part{}.size};

protected:
    explicit SkinableStaticItem(std::string_view label) : PointItem({.label = label, .layer = Layers::Obstacle}) {}

    /// A kind lists its own fields after these.
    void DescribeSkin(Engine::Fields& fields) { fields("skin", skin)("skinLocked", skinLocked)("size", size); }
    /// The level's list of the kind.
    virtual std::vector<Engine::Ref<Part>>& ListOf(Level& level) const = 0;

    void RefreshShape() override {
        LevelObject().GetTransform().SetLocalScale(Math::one);
        Part& part = Skinable();
        part.skin = skin;
        part.size = size;
        // A course built for play gets its skins from the level; only the authoring tools show one here.
        if (LevelController::ShowsPreviews()) part.UpdateSkin();
    }

    void Bake() override {
        Part& part = Skinable();
        part.skin = skin;
        part.skinLocked = skinLocked;
        part.size = size;
        if (part.Handler().loadedSkin) part.DestroySkin(!Engine::Scene::IsPlaying());
        HandOver();
        part.SetLevel(&GetLevel());
        ListOf(GetLevel()).emplace_back(part);
    }
};

}  // namespace Vessa
