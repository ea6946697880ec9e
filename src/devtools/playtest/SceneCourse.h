#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// The level of a playtest scene, as its name reads ("race_001_v01", "042_v01"): when the playtest asks for the
/// scene's own level, this lays that level of the game where the component stands, so that a playtest scene needs
/// no copy of a level of its own. The objects set under it are moved into the level as it is laid.
class SceneCourse final : public Engine::Component {
private:
    void Awake() override;
    void OnDestroy() override;
    void Lay();

    bool laid = false;
};

}  // namespace Vessa
