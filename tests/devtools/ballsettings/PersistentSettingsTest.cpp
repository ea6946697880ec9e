/*
 * Runs PersistentSettings::Init against a prepared UserPrefs store, with and without the key that
 * marks an earlier run, and then reads the stored defaults, the loaded values and a preset.
 */
#include "devtools/ballsettings/PersistentSettings.h"
#include "engine/device/Application.h"
#include "foundation/storage/UserPrefs.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa;

struct PersistentSettingsTest : EngineTest {
    // The flag lies on the shared Application object and would otherwise carry over into later
    // tests.
    ~PersistentSettingsTest() override { Engine::Application::Current().dataIsScratch = false; }
};

TEST_F(PersistentSettingsTest, TheFirstRunEmptiesOnlyAStoreOfItsOwn) {
    for (const bool scratch : {true, false}) {
        SCOPED_TRACE(scratch ? "a scene's own store" : "a player's store");
        // The first pass leaves the ran-once key behind; without this deletion the second would
        // count as a later run.
        UserPrefs::DeleteAll();
        UserPrefs::SetString("UserInventory", "the player's");
        Engine::Application::Current().dataIsScratch = scratch;
        PersistentSettings::Init();
        // A scratch store loses the foreign key, a player's store keeps it and logs a warning. The
        // defaults are written in both cases.
        EXPECT_EQ(UserPrefs::HasKey("UserInventory"), !scratch);
        EXPECT_EQ(UserPrefs::GetFloat(PersistentSettings::ranOnceKey, 0), 1.0f);
        EXPECT_FLOAT_EQ(UserPrefs::GetFloat("topSpeed", 0), 23.187023f);
        EXPECT_FLOAT_EQ(UserPrefs::GetFloat("acceleration", 0), 1.0f);
        EXPECT_FLOAT_EQ(UserPrefs::GetFloat("bounciness", 0), 0.25f);
        EXPECT_EQ(TookWarning("leaves the other settings"), !scratch);
    }
}

TEST_F(PersistentSettingsTest, LaterRunsReadTheValuesAndMissingOnesAreMinusOne) {
    // With this key present Init takes the store as it is. No grip is stored, so it reads as -1.
    UserPrefs::SetFloat(PersistentSettings::ranOnceKey, 1);
    UserPrefs::SetFloat("topSpeed", 12);
    UserPrefs::SetString("UserInventory", "the player's");
    PersistentSettings::Init();
    EXPECT_EQ(PersistentSettings::Instance()->topSpeed, 12.0f);
    EXPECT_EQ(PersistentSettings::Instance()->grip, -1.0f);
    EXPECT_TRUE(UserPrefs::HasKey("UserInventory"));

    PersistentSettings::Instance()->LoadPresetValues(5);
    EXPECT_EQ(PersistentSettings::Instance()->topSpeed, 50.0f);
    // A preset number with no row leaves the values of preset 5 in place.
    PersistentSettings::Instance()->LoadPresetValues(6);  // no such row
    EXPECT_EQ(PersistentSettings::Instance()->topSpeed, 50.0f);
}

}  // namespace
