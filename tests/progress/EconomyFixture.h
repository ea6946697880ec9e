#pragma once

#include "foundation/storage/UserPrefs.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "support/EngineTest.h"

/// A loaded economy with its worlds collection, on a fresh save.
class EconomyFixture : public EngineTest {
protected:
    EconomyFixture() {
        // The season that the game ships stays out of the tests that are not about it.
        Vessa::SeasonDetails::DebugWithdraw();
        Load();
    }

    /// Reads both anew from the settings store.
    void Load() {
        worlds = Vessa::WorldsCollectionManager::Create();
        economy.Init(worlds);
    }

    Vessa::UserInventory& Inventory() { return economy.Debug_GetUserInvetory(); }
    static void PassHours(double hours) { Engine::Clock::Advance(Engine::TimeSpan::FromHours(hours)); }

    Engine::Ref<Vessa::WorldsCollectionManager> worlds;
    Vessa::Economy economy;
};
