#pragma once

#include "flow/home/LevelIcon.h"
#include "flow/run/LevelProgressDisplay.h"

namespace Engine {
class Image;
}

namespace Vessa {

/// The campaign's bar of how far along the course the ball has come, with the level's badge before it: its track
/// takes the badge's colour, normal, bonus or hard.
class LevelProgressDisplayTabs final : public LevelProgressDisplay {
public:
    void Describe(Engine::Fields& fields) override;
    void SetLevelDetails(int level, LevelIcon::BadgeType badge);

private:
    Engine::Ref<Engine::Image> sliderBg;
    Engine::Ref<Engine::Image> sliderFill;
    Engine::Ref<LevelIcon> levelIcon;
};

}  // namespace Vessa
