/*
 * Covers what the game keeps on disk: typed preferences, plain files, tagged text and encrypted
 * text. Values are written, often followed by a simulated restart, and read back to show that they
 * survived or that damage gives the default or a failure. Fixed expected strings pin the stored
 * formats, because files written earlier must stay readable. The damaged inputs are each built to
 * fail at a different stage of reading.
 */
#include "engine/storage/Cryptography.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/util/DebugUtils.h"
#include "support/EngineTest.h"

namespace Crypto = TelvaneX::Crypto;
namespace Cryptography = Engine::Cryptography;
namespace FileHandler = Vessa::FileHandler;

using StorageTest = EngineTest;

TEST_F(StorageTest, TellsANewInstallFromAnUpdate) {
    UserPrefs::Init();
    EXPECT_TRUE(UserPrefs::IsNewInstall() && !UserPrefs::IsNewVersion());
    // The first Init stored the running version, so the second finds the same one and reports
    // neither case.
    UserPrefs::Init();
    EXPECT_FALSE(UserPrefs::IsNewInstall() || UserPrefs::IsNewVersion());

    // Planting a different version makes the next Init see an update and keep the old value as the
    // previous version.
    UserPrefs::SetString("appVersion", "1.1.8");
    UserPrefs::Init();
    EXPECT_TRUE(UserPrefs::IsNewVersion());
    EXPECT_EQ(UserPrefs::PreviousAppVersion(), "1.1.8");
}

TEST_F(StorageTest, TypedValuesSurviveARestart) {
    // Compared exactly after the restart, so the stored text needs enough digits for each float
    // and has to carry infinity.
    const Vector3 vector(0.1f, -2.5e-9f, std::numeric_limits<float>::infinity());
    // The highest tick count accepted; one more is among the malformed values of the next test.
    const Engine::DateTime latest{3'155'378'975'999'999'999};
    UserPrefs::SetVector3("vector", vector);
    UserPrefs::SetDate("date", latest);
    HapticFeedback::Init();
    EXPECT_TRUE(HapticFeedback::IsEnabled());
    HapticFeedback::SetEnabled(false);

    Restart();
    EXPECT_EQ(UserPrefs::GetVector3("vector"), vector);
    EXPECT_EQ(UserPrefs::GetDate("date"), latest);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(UserPrefs::GetInt("HapticEnabled", -1), 0);
}

TEST_F(StorageTest, MalformedValuesGiveTheWholeDefault) {
    // Each text must fail both as a date and as a vector. A vector is taken whole or not at all:
    // "1||3" gives (9, 9, 9), not (1, 9, 3).
    for (const char* text : {"", "abc", "-1", "3155378976000000000", "1|2", "1|2|nan", "1||3", "1|2|3|4"}) {
        UserPrefs::SetString("key", text);
        EXPECT_EQ(UserPrefs::GetDate("key", {7}).ticks, 7) << text;
        EXPECT_EQ(UserPrefs::GetVector3("key", Vector3(9)), Vector3(9)) << text;
    }
}

TEST_F(StorageTest, ANumberOutsideItsRangeGivesTheDefaultWithAWarningThatNamesIt) {
    // As stored, then the float and the int read from it; 5 is the default.
    const struct {
        std::string_view stored;
        float asFloat;
        int asInt;
    } cases[]{{"3", 3, 3}, {"9", 9, 9}, {"3.5", 3.5f, 5}, {"1e308", 5, 5}, {"-1", 5, 5}, {R"("3")", 5, 5}};
    for (const auto& [stored, asFloat, asInt] : cases) {
        SCOPED_TRACE(stored);
        // The file is written during the restart, so the preferences load it afresh. For the
        // stored text 3 it reads {"average": 3}.
        Restart([&] { WriteDataFile("settings.json", fmt::format(R"({{"average": {}}})", stored)); });
        const std::string warning = R"(The saved "average" is not a number within 1..9)";
        EXPECT_FLOAT_EQ(UserPrefs::GetFloatWithin("average", 5.0f, 1, 9), asFloat);
        // The default also serves as the mark of a refusal, so no case may store a valid 5.
        EXPECT_EQ(TookWarning(warning), asFloat == 5);
        EXPECT_EQ(UserPrefs::GetIntWithin("average", 5, 1, 9), asInt);
        EXPECT_EQ(TookWarning(warning), asInt == 5);
    }
    // A missing key is normal and gives the default without a warning.
    EXPECT_EQ(UserPrefs::GetIntWithin("absent", 5, 1, 9), 5);
    EXPECT_FALSE(TookWarning("absent"));
}

TEST_F(StorageTest, FileOperationsReportFailureWithoutThrowing) {
    const std::string folder = DataPath() + "/Progress";
    // The folder does not exist yet, and all three operations must report that by their result.
    EXPECT_FALSE(FileHandler::LoadFile(folder, "1") || FileHandler::DeleteFile(folder, "1") ||
                 FileHandler::ClearFolder(folder));

    // The second text is shorter than the first, so a save that failed to truncate would leave
    // "twost".
    ASSERT_TRUE(FileHandler::SaveFile(folder, "1", "first") && FileHandler::SaveFile(folder, "1", "two"));
    ASSERT_TRUE(FileHandler::SaveFile(folder + "/deep", "2", std::string(1500, 'x')));
    EXPECT_EQ(FileHandler::LoadFile(folder, "1"), "two");
    EXPECT_FALSE(FileHandler::SaveFile(folder, "deep", "a folder is in the way"));
    EXPECT_FALSE(FileHandler::LoadFile(folder, "deep"));
    // A megabyte is 1,000,000 bytes here, so 1500 bytes show as 0.0015. A folder's figure covers
    // only the files directly in it, which is why Progress shows 0.0000, and subfolders are listed
    // before files.
    EXPECT_EQ(TelvaneX::DebugUtils::ListDirectory(folder),
              "\tProgress : files size = 0.0000 MB\n\t\tdeep : files size = 0.0015 MB\n"
              "\t\t\t2 : size = 0.0015 MB\n\t\t1 : size = 0.0000 MB\n");

    EXPECT_TRUE(FileHandler::DeleteFile(folder, "1"));
    EXPECT_TRUE(FileHandler::ClearFolder(folder));
    EXPECT_FALSE(FileHandler::LoadFile(folder + "/deep", "2"));
}

TEST_F(StorageTest, TheTagKeepsItsFormatAndShowsAnyEdit) {
    // Made with md5sum. If this changes, every player's save reads as edited.
    const std::string secured = "coins=56d883ca7d48919dba5354e617e9f636f";
    // The tag is 32 hex digits placed straight after the text, with no separator, so the reader
    // splits by counting from the end.
    EXPECT_EQ(Crypto::ConvertToSecuredText("coins=5"), secured);

    std::string output;
    EXPECT_TRUE(Crypto::ConvertFromSecuredText(Crypto::ConvertToSecuredText(""), output));
    // In turn: a changed value under the old tag, an added character, a rest of 31 characters that
    // is too short for a tag, and nothing at all.
    for (const std::string& edited : {"coins=9" + secured.substr(7), secured + " ", secured.substr(8), std::string()}) {
        // Fills the output first, so that the empty string below proves a failed check clears it.
        EXPECT_TRUE(Crypto::ConvertFromSecuredText(secured, output));
        EXPECT_EQ(output, "coins=5");
        EXPECT_FALSE(Crypto::ConvertFromSecuredText(edited, output)) << edited;
        EXPECT_EQ(output, "");
    }
}

TEST_F(StorageTest, TheCipherKeepsItsFormatAndReadsBackWhatItWrote) {
    // Made with openssl. Its salt ends in a character of two UTF-16 code units.
    EXPECT_EQ(Crypto::Decrypt("KlVkN1P5sRqSv0XNSvWM4iTzT3AsXGEyOAf4leAJYDOL4hc1eHshd9FVFuH7TfSArEt7z+TkWZZxDX0a2NPK1vqb"
                              "R2xguORg5iJPwf0Q2WI="),
              "race");

    // The result differs from call to call, so many rounds are needed to cover a range of salts.
    // The second text imitates the marker that the format itself uses, and must not confuse the
    // reader.
    for (int round = 0; round < 100; ++round) {
        for (const char* text : {"", "}{VessaSaltLengthFollowing{3}", "ünïcödé \U0001F3C1"}) {
            ASSERT_EQ(Crypto::Decrypt(Crypto::Encrypt(text)), text);
        }
    }
    EXPECT_NE(Crypto::Encrypt("same"), Crypto::Encrypt("same"));
    EXPECT_EQ(Crypto::Deobfuscate(Crypto::Obfuscate(u"plain \uFFF0")), u"plain \uFFF0");
}

TEST_F(StorageTest, ADamagedCipherTextIsRefused) {
    // Encrypts with the real key, so the damage lies in the layout of the decrypted text and the
    // cipher itself succeeds.
    const auto seal = [](const std::string& plain) {
        return Cryptography::ToBase64(Cryptography::AesEncrypt(Crypto::GetKey(), plain));
    };
    const std::string head = std::string(32, 'x') + "VessaSaltLengthFollowing";
    // The failures, in order: no base64, three bytes that are not a whole AES block, no length
    // after the marker, a length that is no number, and a length of 9 with only two characters
    // left.
    for (const std::string& text :
         {std::string("not base64!"), std::string("QUJD"), seal(head), seal(head + "{x}"), seal(head + "{9}ab")}) {
        EXPECT_THROW(Crypto::Decrypt(text), std::runtime_error) << text;
    }
    // Text without the marker is handled differently: an empty result and a logged error, not an
    // exception.
    EXPECT_FALSE(Crypto::Decrypt(seal("short")));
    EXPECT_TRUE(TookError("could not decrypt properly"));
}
