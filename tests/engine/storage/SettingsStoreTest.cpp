/*
 * Checks that settings outlive restarts, damaged files, a full disk and a killed process. Values
 * are set in memory and reach settings.json through a draft, settings.new.json, while the previous
 * file is kept as settings.backup.json. The tests spoil or block one of these files, open the
 * store again and look at both the values and the files left behind.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/device/Application.h"
#include "engine/storage/SettingsStore.h"
#include "support/EngineTest.h"

using namespace Engine;

using SettingsStoreTest = EngineTest;

TEST_F(SettingsStoreTest, WhatListenersSaveOnLeavingIsWritten) {
    // Neither listener flushes, so the store has to be written after the listeners have run, or
    // their values would be lost.
    Application::OnPause.Add(*this, [](bool) { SettingsStore::SetString("name", "Zoë"); });
    Application::OnQuit.Add(*this, [] { SettingsStore::SetFloat("share", 0.1f); });
    Application::SetInBackground(true);
    EXPECT_THAT(ReadDataFile("settings.json"), testing::HasSubstr("Zoë"));
    Restart();
    // Compared exactly: the text in the file must have enough digits to give back the same float.
    EXPECT_EQ(SettingsStore::GetFloat("share"), 0.1f);
    EXPECT_EQ(SettingsStore::GetInt("name", 7), 7);
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
    // Two flushes are needed to fill both files: the second writes 2 to the store and leaves 1 in
    // the backup.
    for (const int coins : {1, 2}) {
        SettingsStore::SetInt("coins", coins);
        SettingsStore::Flush();
    }
    // The closing brace is missing. The 2 could still be made out in the text, yet the backup's 1
    // is what counts.
    Restart([this] { WriteDataFile("settings.json", R"({"coins": 2)"); });
    EXPECT_TRUE(TookWarning("settings.json"));
    EXPECT_EQ(SettingsStore::GetInt("coins"), 1);
    EXPECT_EQ(ReadDataFile("settings.json.damaged-1"), R"({"coins": 2)");
}

TEST_F(SettingsStoreTest, AValueOfTheWrongTypeCostsOnlyItsOwnKey) {
    // This is sound JSON as a whole, so the backup is not called on; null, a list and an object
    // are merely values that the store cannot hold. The file is still set aside, which keeps what
    // was dropped.
    const std::string damaged = R"({"coins": 2, "name": null, "lives": [3], "ball": {}})";
    Restart([&] { WriteDataFile("settings.json", damaged); });
    EXPECT_TRUE(TookWarning(R"("name", "lives", "ball" is neither a number nor a text)"));
    EXPECT_EQ(SettingsStore::GetInt("coins"), 2);
    EXPECT_FALSE(SettingsStore::HasKey("name"));
    EXPECT_EQ(ReadDataFile("settings.json.damaged-1"), damaged);
}

TEST_F(SettingsStoreTest, AValueThatCannotBeReadCostsOnlyItsOwnKey) {
    // Damaged in the file and in its backup alike: the other keys of the file are still read.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // "name" stands last, so it is found only by getting past both bad values: a text with bytes
    // that are not UTF-8, then 100,000 nested lists. Its own brace and bracket lie inside a text
    // and must not be counted as structure.
    const std::string damaged =
        "{\"coins\": 2, \"LeaderData\": \"{\\\"a\\\": \xff\xfe\", \"deep\": " + deep + ", \"name\": \"Zo\\u00eb, {]\"}";
    Restart([&] {
        WriteDataFile("settings.json", damaged);
        WriteDataFile("settings.backup.json", damaged);
    });
    EXPECT_TRUE(TookWarning(
        R"("LeaderData" cannot be read (invalid string: ill-formed UTF-8 byte); "deep" cannot be read (nested too deeply), and is left out)"));
    EXPECT_EQ(SettingsStore::Keys(), (std::vector<std::string>{"coins", "name"}));
    EXPECT_EQ(SettingsStore::GetString("name"), "Zoë, {]");
    EXPECT_EQ(ReadDataFile("settings.json.damaged-1"), damaged);
}

TEST_F(SettingsStoreTest, AStoreThatCannotKeepItsBackupIsStillSaved) {
    // A folder under the backup's name cannot be replaced by a file.
    std::filesystem::create_directory(DataPath() + "/settings.backup.json");
    // It is said once, not at every flush.
    for (const int coins : {1, 2, 3}) {
        SettingsStore::SetInt("coins", coins);
        EXPECT_TRUE(SettingsStore::Flush());
        // At 1 there is no earlier file to back up, at 2 the backup fails for the first time, and
        // at 3 it fails again in silence.
        EXPECT_EQ(TookWarning("Cannot save " + DataPath() + "/settings.backup.json"), coins == 2);
    }
    Restart();
    EXPECT_EQ(SettingsStore::GetInt("coins"), 3);
}

TEST_F(SettingsStoreTest, AFullDiskIsReportedOnceAndLeavesTheOldFileWhole) {
    SettingsStore::SetInt("coins", 1);
    SettingsStore::Flush();
    const std::string before = ReadDataFile("settings.json");
    // A failed flush deletes its draft, here the link, so each one that is to fail gets it again.
    const auto flushOnFullDisk = [this](int coins) {
        // /dev/full can be opened but refuses what is written to it, so the flush fails while
        // writing its draft, before settings.json is touched.
        std::filesystem::create_symlink("/dev/full", DataPath() + "/settings.new.json");
        SettingsStore::SetInt("coins", coins);
        return SettingsStore::Flush();
    };

    EXPECT_FALSE(flushOnFullDisk(2));
    EXPECT_TRUE(TookError("Cannot save " + DataPath() + "/settings.json: No space left"));
    EXPECT_EQ(ReadDataFile("settings.json"), before);
    // A later flush fails as well, and has nothing new to say.
    EXPECT_FALSE(flushOnFullDisk(3));
    EXPECT_FALSE(TookError("settings.json"));
    // Once the store has been saved again, the next failure is said again.
    EXPECT_TRUE(SettingsStore::Flush());
    EXPECT_FALSE(flushOnFullDisk(4));
    EXPECT_TRUE(TookError("settings.json: No space left"));

    // The 4 is still in memory and the failed flush has removed the link, so the save on leaving
    // succeeds.
    Restart();
    EXPECT_EQ(SettingsStore::GetInt("coins"), 4);
}

TEST_F(SettingsStoreTest, AKillDuringAFlushLeavesTheOldStoreOrTheNew) {
    // Both values carry the round, so a file mixed from two saves would show as a text that does
    // not match its number.
    const auto saveRound = [](int round) {
        SettingsStore::SetInt("round", round);
        SettingsStore::SetString("text", std::string(5000, 'x') + std::to_string(round));
        SettingsStore::Flush();
    };
    saveRound(1);
    for (int attempt = 0; attempt < 25; ++attempt) {
        const int before = SettingsStore::GetInt("round");
        const pid_t writer = fork();
        if (writer == 0) {
            // The child must not leave this loop, or it would go on running the tests as a second
            // copy of the process.
            for (int round = before + 1;; ++round) saveRound(round);  // until it is killed
        }
        // The wait grows from 2,000 to 10,880 microseconds, so that the kill falls at different
        // points of a save.
        usleep(static_cast<useconds_t>(2000 + attempt * 370));
        kill(writer, SIGKILL);
        // The writer has to be gone before the files are read.
        waitpid(writer, nullptr, 0);

        // The parent's memory still holds the old round; opening again reads what the child left
        // on the disk. An unchanged round is fine, as the kill may come before the first save is
        // complete.
        SettingsStore::Open(DataPath());
        const int round = SettingsStore::GetInt("round");
        ASSERT_GE(round, before);
        ASSERT_EQ(SettingsStore::GetString("text"), std::string(5000, 'x') + std::to_string(round));
    }
    EXPECT_FALSE(TookWarning("settings"));
}

TEST_F(SettingsStoreTest, AFlushAskedForInAFrameWritesAllTheFrameChangedAtItsEnd) {
    SettingsStore::SetInt("coins", 5);
    SettingsStore::FlushAtEndOfFrame();
    // Set after the first request, and yet part of the same write: a request marks the frame and
    // does not write at once.
    SettingsStore::SetInt("cards", 4);
    SettingsStore::FlushAtEndOfFrame();
    EXPECT_FALSE(std::filesystem::exists(DataPath() + "/settings.json"));
    RunFrames(1);
    // On the disk before any quit: a kill from here on keeps both.
    const std::string written = ReadDataFile("settings.json");
    EXPECT_THAT(written, testing::HasSubstr(R"("cards": 4)"));
    EXPECT_THAT(written, testing::HasSubstr(R"("coins": 5)"));
}
