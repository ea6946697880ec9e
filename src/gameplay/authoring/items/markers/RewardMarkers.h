#pragma once

// Items that mark where a level may show one of its rewards: the level makes the thing itself, at that pose, when it
// first shows it. While editing, the marker shows a likeness of it.

#include "gameplay/authoring/PointItem.h"

namespace Vessa {

/// Where the level's pot of gold stands.
class LevelCoinPot final : public PointItem {
public:
    LevelCoinPot() : PointItem({.model = "Prefabs/_LevelItems#CoinPot"}) {}

private:
    void Bake() override;
};

/// Where the level's slot machine stands.
class LevelSlotMachine final : public PointItem {
public:
    LevelSlotMachine() : PointItem({.label = "Slot Machine", .model = "Prefabs/_LevelItems#SlotMachine"}) {}

private:
    void Bake() override;
};

/// Where the level's cards of the game picker stand.
class LevelPickGameCards final : public PointItem {
public:
    LevelPickGameCards() : PointItem({.model = "Prefabs/_LevelItems#PickGameCards"}) {}

private:
    void Bake() override;
};

/// Where the level's skip ticket floats.
class LevelRVTicket final : public PointItem {
public:
    LevelRVTicket() : PointItem({.model = "Prefabs/_LevelItems#RVTicket"}) {}

private:
    void Bake() override;
};

/// Where the level's pack of world cards floats.
class LevelWorldsCardsPack final : public PointItem {
public:
    LevelWorldsCardsPack() : PointItem({.model = "Prefabs/_LevelItems#WorldsCardsPack"}) {}

private:
    void Bake() override;
};

}  // namespace Vessa
