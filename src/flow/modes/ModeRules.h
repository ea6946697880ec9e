#pragma once

#include <array>
#include <optional>

#include "gameplay/level/LevelSetup.h"
#include "progress/economy/GameType.h"

namespace Vessa {

/// The choices in which the game modes differ without code of their own: one row each in `modeRules`.
struct ModeRules {
    GameType gameType = GameType::Normal;
    /// The mode's eight levels; one is drawn at each entry.
    std::array<int, 8> levelIDs{};
    /// Empty: the level keeps what it was built with, every setup of it.
    std::optional<LevelSetup> levelSetup = LevelSetup::Setup_1;
    /// Each entry draws its level from the table, and tosses for `Setup_1` or `Setup_2`.
    bool drawsAtRandom = false;
    /// Whether the level start is reported at the entry, or at the first move.
    bool reportsStartAtEntry = false;
    /// The economy's run timer starts with the level, not at the first move.
    bool startsTimerAtStart = false;
    /// A fall offers a revive in place of a respawn.
    bool revives = false;
    /// The pause screen offers a way out of the mode.
    bool pauseQuits = true;
    /// The HUD's exit button leaves the mode, when the mode shows it.
    bool exitButtonQuits = false;
    /// The camera takes the start's view at the entry; otherwise it keeps home's until the mode sets its own.
    bool startCameraAtEntry = true;
};

/// The rules of a mode, by its game type; the first row for a type that has none.
const ModeRules& RulesOf(GameType gameType);

}  // namespace Vessa
