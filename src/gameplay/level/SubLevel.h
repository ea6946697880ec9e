#pragma once

#include "gameplay/level/LevelPart.h"

namespace Vessa {

/// Sits on the root of a level that is attached to another, and passes the other's events on to it.
class SubLevel final : public LevelPart {
public:
    void Init(const Vector3& position, const Quaternion& rotation, bool pointStartIsPivot);
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Level> subLevel;

private:
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelStart() override;
    void OnLevelPause(bool state) override;
    void OnLevelDestroy() override;
};

}  // namespace Vessa
