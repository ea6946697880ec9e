#pragma once

namespace Vessa {

/// The kind of a level run.
enum class GameType {
    none,
    Normal,
    SuperBonus,
    Challenge,
    Race,
    BananaFrenzy,
    PortalRun,
    GoalBall,
    TournamentRace,
    SingleLevel,
    BonusPortal,
    Airtime,
    OneTry,
    Countdown,
    Bombs,
    Practice,
    SuperBonusBoarding
};

}  // namespace Vessa
