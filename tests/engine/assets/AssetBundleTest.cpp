/*
 * Checks the bundle format and the life of a loaded bundle. Pack turns an object of named
 * templates into plain or compressed bytes, and Read turns them back into a bundle. LoadFromFile
 * does the same from disk, but answers a fault with a warning and an empty result. Loaded bundles
 * are known to the whole process, so a name can be loaded again only after it has been unloaded.
 */
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using Engine::AssetBundle;
using AssetBundleTest = EngineTest;

const Engine::Json templates = Engine::Json::Parse(R"({"Pad": {"name": "Pad", "children": [{"name": "Post"}]},
                                                       "Sign": {"name": "Sign"}})");

// The stream is a temporary that closes at the end of its statement, so the file is complete
// before its path is returned.
std::string WriteBundle(const std::string& name, std::string_view bytes) {
    const std::string path = Engine::Application::Current().dataPath + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST_F(AssetBundleTest, BothFormsReadBackWhatWasPackedAndTheCompressedOneIsSmaller) {
    const std::string plain = AssetBundle::Pack(templates, AssetBundle::Form::Plain);
    const std::string packed = AssetBundle::Pack(templates, AssetBundle::Form::Compressed);
    // The eight bytes of "VBUNDLE\n" come first, so index 8 holds the letter of the form.
    EXPECT_EQ(plain[8], 'P');
    EXPECT_EQ(packed[8], 'Z');
    for (const std::string& bytes : {plain, packed}) {
        const auto bundle = AssetBundle::Read(bytes, "pads");
        EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"Pad", "Sign"}));
    }
    const std::string big = AssetBundle::Pack(
        Engine::Json::Parse(R"({"Row": {"children": [)" + std::string(200, ' ') + R"({"name": "A"}]}})"),
        AssetBundle::Form::Compressed);
    EXPECT_LT(big.size(), 200u);
}

TEST_F(AssetBundleTest, ABrokenFileIsRefusedWithItsNameAndNothingIsLoaded) {
    const std::string plain = AssetBundle::Pack(templates, AssetBundle::Form::Plain);
    std::string wrongForm = plain;
    wrongForm[8] = 'Q';
    std::string huge = plain;
    // 0x7F as the top byte of a 32-bit size means at least 2,130,706,432 bytes, far more than the
    // file holds.
    huge[12] = '\x7F';  // a size of about two gigabytes
    std::string damaged = AssetBundle::Pack(templates, AssetBundle::Form::Compressed);
    // Exclusive-or with a value other than zero is sure to change the byte. The header stays
    // intact, so the fault shows only on unpacking.
    damaged[20] = static_cast<char>(damaged[20] ^ 0x55);
    struct Case {
        std::string bytes;
        std::string_view says;
    };
    // The cases work inwards from the opening bytes, the form and the size to the contents and
    // their JSON, and each must be refused with its own words.
    for (const auto& [bytes, says] :
         {Case{"", "broken: not a bundle"}, Case{"VBUNDLE\nP", "not a bundle"},
          Case{wrongForm, "neither plain nor compressed"}, Case{huge, "too large"},
          Case{plain.substr(0, plain.size() - 3), "bytes of contents"}, Case{damaged, "do not unpack"},
          Case{AssetBundle::Pack(Engine::Json::Parse("[1]"), AssetBundle::Form::Plain), "expected an object"},
          Case{AssetBundle::Pack(Engine::Json::Parse(R"({"A": 3})"), AssetBundle::Form::Plain),
               "expected a template"}}) {
        const std::string path = WriteBundle("broken", bytes);
        EXPECT_FALSE(AssetBundle::LoadFromFile(path)) << says;
        EXPECT_TRUE(TookWarning(says)) << says;
    }
    // WriteBundle creates "missing", but the suffix turns the path into one where no file exists.
    EXPECT_FALSE(AssetBundle::LoadFromFile(WriteBundle("missing", "") + "-not-there"));
    EXPECT_TRUE(TookWarning("missing-not-there: no such bundle"));
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
}

TEST_F(AssetBundleTest, UnloadingKeepsOrTakesWhatWasMadeAndASecondLoadOfANameIsRefused) {
    const std::string path = WriteBundle("pads", AssetBundle::Pack(templates, AssetBundle::Form::Compressed));
    const auto kept = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(AssetBundle::LoadFromFile(path));
    EXPECT_TRUE(TookWarning("already loaded"));
    // The reference turns empty when its object is destroyed, which is how the checks below tell
    // kept from taken.
    const Engine::Ref<Engine::SceneObject> pad = kept->Instantiate("Pad");
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->GetTransform().Child(0).Object().Name(), "Post");
    EXPECT_FALSE(kept->Instantiate("Nothing"));
    EXPECT_TRUE(TookWarning("has no asset \"Nothing\""));

    // Without its data the bundle stays loaded, and makes nothing more.
    kept->UnloadData();
    EXPECT_FALSE(kept->Instantiate("Pad"));
    EXPECT_TRUE(TookWarning("has no asset"));
    EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);
    // False leaves the objects made from the bundle in the scene. The frame afterwards gives a
    // delayed destruction time to show.
    kept->Unload(false);
    RunFrames(1);
    EXPECT_TRUE(pad);
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());

    const auto taken = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(taken);
    const Engine::Ref<Engine::SceneObject> sign = taken->Instantiate("Sign");
    // True takes the sign along. The pad stays, because its own bundle was unloaded earlier and no
    // longer answers for it.
    AssetBundle::UnloadAll(true);
    RunFrames(1);
    EXPECT_FALSE(sign);
    EXPECT_TRUE(pad);
}

}  // namespace
