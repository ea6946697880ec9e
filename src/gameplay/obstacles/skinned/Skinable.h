#pragma once

// What every obstacle that wears a skin has: the skin's name in its kind's list, a lock that keeps its own skin when
// the level hands out none, and the handler that loads the skin under it. A kind derives from this over its gameplay
// base, and fits the loaded skin to its dimensions.

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "gameplay/obstacles/skinned/SkinHandler.h"

namespace Vessa {

template <class Base, class Skins>
class Skinable : public Base {
public:
    using SkinType = Skins;

    /// Shows the skin that `skin` names, fitted to the obstacle.
    void UpdateSkin() {
        SkinHandler& handler = Handler();
        handler.skinName = fmt::format("{}{}", SkinNamePrefix(), Engine::EnumName(skin));
        handler.UpdateSkin();
        if (handler.loadedSkin) FitSkin(*handler.loadedSkin);
    }

    void SetSkin(Skins value) {
        skin = value;
        UpdateSkin();
    }

    void DestroySkin(bool immediate) { Handler().DestroySkin(immediate); }

    /// Any skin but the stand-in: drawn at random, or the one after this, round again after the last.
    Skins GetNextSkin(bool random) const {
        const int count = static_cast<int>(Engine::EnumEntries<Skins>().size());
        if (count < 2) return skin;
        if (random) return static_cast<Skins>(Engine::Random::Range(1, count));
        return static_cast<Skins>(static_cast<int>(skin) % (count - 1) + 1);
    }

    SkinHandler& Handler() {
        if (!_skinable) _skinable = this->Object().template GetOrAddComponent<SkinHandler>();
        return *_skinable;
    }

    /// The skins' names begin with it.
    virtual std::string_view SkinNamePrefix() const = 0;

    Skins skin{};
    bool skinLocked = false;
    Engine::Ref<SkinHandler> _skinable;

protected:
    /// A kind lists these after its own fields.
    void DescribeSkin(Engine::Fields& fields) {
        fields("skin", skin)("skinLocked", skinLocked)("_skinable", _skinable);
    }
    /// Hands the obstacle's dimensions to the skin's view, when it has one.
    virtual void FitSkin(Engine::SceneObject& loadedSkin) = 0;
    void OnLevelInitSkin() {
        if (skinLocked) UpdateSkin();
    }
};

}  // namespace Vessa
